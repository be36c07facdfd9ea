/*
 * Holds the one mail that waits and carries it from the server to the bag. Polling asks for a
 * mail, Claim only sends its id, and Get_Goods pays once the server has agreed, then clears the
 * mail and asks for the next. What the window can show and what is paid both come from
 * MailGoods_EM, which reads `mail`, so the mail has to stay in place until the payment is done.
 */
#include "activities/mail.h"

#include "activities/views/mail_window.h"
#include "core/event_log.h"
#include "core/growth.h"
#include "core/messages.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "net/server.h"
#include "pets/pet_bag.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

constexpr int kFirstPollMs = 6000;
constexpr int kPollPeriodMs = 600'000;

// Calls `use` with the first two numbers of each whole triple.
template <class Use>
void ForEachTriple(const std::vector<int>& numbers, Use use) {
  // Seven numbers make two calls and the seventh is dropped. Adding to i, rather than subtracting
  // from the unsigned size, keeps an empty list from wrapping round.
  for (size_t i = 0; i + 3 <= numbers.size(); i += 3) use(numbers[i], numbers[i + 1]);
}

}  // namespace

void MailMould::SetData(std::optional<MailData> data) {
  mail = std::move(data);
  crgEvent_update.Invoke();
}

std::vector<MixVo> MailMould::MailGoods_EM() const {
  std::vector<MixVo> rewards;
  if (!mail) return rewards;
  if (mail->gem > 0) rewards.push_back(MixVo::Goods(GEM_ID, mail->gem));
  if (mail->gold > 0) rewards.push_back(MixVo::Goods(GOLD_ID, mail->gold));
  ForEachTriple(mail->goods,
                [&](int id, int count) { rewards.push_back(MixVo::Goods(id, count)); });
  ForEachTriple(mail->pets, [&](int body, int aptitude) {
    rewards.emplace_back(nullptr, std::nullopt, std::make_shared<PetBagVo>(body, aptitude));
  });
  return rewards;
}

void MailMould::Claim() const {
  if (mail) Server::RecvMail(mail->id);
}

void MailMould::Get_Goods(int id) {
  // An answer about a mail that was already paid or has since been replaced does nothing.
  if (!mail || mail->id != id) return;
  if (const std::vector<MixVo> rewards = MailGoods_EM(); !rewards.empty()) {
    GoodsMould::Ist().Add_List_GM(rewards);
    PetBagMould::Ist().Add_List_GM(rewards);
    MessageModel::Show("领取成功");
    GameMould::add_maill_gem(mail->gem);
    // The server has let go of the mail, so this can't wait for the autosave.
    SaveDataModel::Ist().SaveGame();
  }
  // Reached even when the mail held nothing to pay, so an empty mail is cleared too.
  SetData(std::nullopt);
  Alog::Logger(LOG_TYPE::mail, id, "");
  Server::FlashMail();
}

void MailContler::CrateLoginEvnt() {
  if (HeroMould::HeroLev() < OpenMould::mail_lv) return;
  // The first look comes six seconds into play, and the timer below repeats it every ten minutes.
  TimerModel::Delay(kFirstPollMs)->Event_Time.Add(&FlashMail);
  TimerModel::Timer(kPollPeriodMs).Event_Time.Add(&FlashMail);
}

void MailContler::FlashMail() { Server::FlashMail(); }

void MailContler::OpenCrateGwin() { mailView.Open(); }
