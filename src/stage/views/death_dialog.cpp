/*
 * Takes the gold that a death costs, shows the loss and counts down to the revival. SetData draws
 * the full count, and each tick of the one-second timer lowers it. The button and the end of the
 * countdown share OnClickYes, which announces the revival and closes the window.
 */
#include "stage/views/death_dialog.h"

#include <fmt/core.h>

#include "core/cached_window.h"
#include "core/number_text.h"
#include "core/timers.h"
#include "stage/revival.h"

REGISTER_BEHAVIOUR(Relive);

Relive& Relive::Ist() {
  static CachedWindow<Relive> window("UI/Tip/Relive");
  return window.Get();
}

void Relive::Show(const std::string& text, const std::string& button) {
  Ist().SetData(text, button);
}

void Relive::BindView(Binder& bind) {
  bind("msg", msg);
  bind("lossTxt", lossTxt);
  bind("lossRow", lossRow);
  bind("btnLabel", btnLabel);
  bind("OnClickYes", &Relive::OnClickYes);
}

void Relive::OnEnable() { WhileShown(TimerModel::Timer(1000).Event_Time, &Relive::CountDown); }

void Relive::SetData(const std::string& text, const std::string& button) {
  content = text;
  // The same window object serves every death, so the count has to start over.
  count = TIME;
  btnLabel->SetText(button);
  ShowMessage();

  // This really takes the gold, so SetData may run only once per death.
  const int64_t loss = ReliveMould::TakeLoss();
  lossTxt->SetText(loss > 0 ? fmt::format("死亡损失{0}金币", NumberUtil::Wan(loss)) : "");
  lossRow->SetActive(loss > 0);
  ShowInFront();
}

void Relive::CountDown() {
  // From 5, the ticks show 4, 3, 2 and 1, and the fifth revives.
  if (--count <= 0) return OnClickYes();
  ShowMessage();
}

void Relive::ShowMessage() { msg->SetText(content + fmt::format("\n{0}秒后自动复活", count)); }

void Relive::OnClickYes() {
  crgEvent_relive.Invoke();
  CloseView();
}
