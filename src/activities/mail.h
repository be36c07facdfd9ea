#pragma once

#include <optional>
#include <vector>

#include "core/controller.h"
#include "items/reward_entry.h"
#include "net/mail_data.h"

class MailView;

// The one mail that waits for the player. It is not saved: the server keeps it until it is claimed.
class MailMould : public Singleton<MailMould> {
 public:
  void SetData(std::optional<MailData> data);
  // What the mail pays: gems, gold, goods, pets.
  std::vector<MixVo> MailGoods_EM() const;
  // Asks the server to accept the claim. Nothing is paid before it has.
  void Claim() const;
  // Pays the claim that the server accepted.
  void Get_Goods(int id);

  std::optional<MailData> mail;
  static inline EventType<> crgEvent_update;
};

class MailContler : public BaseContrl<MailContler> {
 public:
  void Init() { startOfPlay.Add(this, &MailContler::CrateLoginEvnt); }
  // Starts the polling, unless the hero is too young for mail in this run.
  void CrateLoginEvnt();
  static void FlashMail();
  void OpenCrateGwin();

 private:
  CachedWindow<MailView> mailView{"UI/Mail/MailView"};
};
