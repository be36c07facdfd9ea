/*
 * Shows the waiting mail with its attachments and one button that claims and deletes it. ShowMail
 * fills the window and starts the lock, OnTimer counts it down, and ShowButton draws the result. A
 * different mail arriving while the window is open goes through ShowMail again, so it gets a full
 * lock of its own.
 */
#include "activities/views/mail_window.h"

#include <fmt/core.h>

#include "activities/mail.h"
#include "core/timers.h"
#include "items/views/reward_cell.h"

REGISTER_BEHAVIOUR(MailView);

namespace {

constexpr int kLockSeconds = 3;

std::string DateText(int64_t ts) {
  const std::tm date = TimerModel::ToTime(ts);
  // std::tm counts years from 1900 and months from 0, so 125 and 0 print as 2025/1.
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                     date.tm_hour, date.tm_min, date.tm_sec);
}

}  // namespace

void MailView::BindView(Binder& bind) {
  bind("titleTxt", titleTxt);
  bind("timeTxt", timeTxt);
  bind("msg", msg);
  bind("btn", btn);
  bind("btnTxt", btnTxt);
  bind("layout", layout);
  bind("attachments", attachments_);
  bind("scroll", scroll_);
  bind("OnClick", &MailView::OnClick);
}

void MailView::OnEnable() {
  WhileShown(TimerModel::Timer(1000).Event_Time, &MailView::OnTimer);
  WhileShown(MailMould::crgEvent_update, &MailView::OnMailChanged);
  ShowMail();
}

void MailView::OnDisable() { cellList.Clear(); }

void MailView::ShowMail() {
  // Set before ShowButton, which disables the button from this count.
  timerCount = kLockSeconds;
  ShowButton();
  const std::optional<MailData>& mail = MailMould::Ist().mail;
  if (!mail) return;
  // Remembered so that OnMailChanged can tell a new mail from an update about the same one.
  shownId_ = mail->id;
  titleTxt->SetText(mail->title);
  timeTxt->SetText(DateText(mail->time));
  msg->SetText(mail->content);
  scroll_->ScrollToTop();

  const std::vector<MixVo> rewards = MailMould::Ist().MailGoods_EM();
  attachments_->SetActive(!rewards.empty());
  cellList.Clear();
  for (const MixVo& reward : rewards) cellList.CreateItem(*layout).SetData(reward);
}

// The button claims whichever mail is waiting, so that must be the one on show.
void MailView::OnMailChanged() {
  const std::optional<MailData>& mail = MailMould::Ist().mail;
  if (mail && mail->id != shownId_) ShowMail();
}

void MailView::OnTimer() {
  // Stops at 0, so the count can't turn negative and lock the button again.
  if (timerCount == 0) return;
  --timerCount;
  ShowButton();
}

void MailView::ShowButton() {
  btn->SetEnabled(timerCount == 0);
  // Counts 3, 2, 1 before the real label appears.
  if (timerCount > 0) return btnTxt->SetText(fmt::format("稍等({0})", timerCount));
  btnTxt->SetText(MailMould::Ist().MailGoods_EM().empty() ? "删除" : "领取并删除");
}

void MailView::OnClick() {
  MailMould::Ist().Claim();
  CloseView();
}
