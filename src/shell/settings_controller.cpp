/*
 * Answers the settings window's questions about what to show, from the server's switches, the
 * hero's level and the save's state, and leads the player to a rename.
 */
#include "shell/settings_controller.h"

#include <fmt/core.h>

#include "core/alert.h"
#include "core/colors.h"
#include "core/messages.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "net/server.h"
#include "net/views/nickname_view.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "save/wallet.h"
#include "shell/views/settings_view.h"

void SettingContler::OpenCrateGwin() { view.OpenWithSound(); }

// A switch of zero or less turns the feature off. Reaching the level is enough here, while the
// community group needs one more: with both at 30, codes appear at 30 and the group at 31.
bool SettingContler::OffersGiftCodes() {
  return Server::gf > 0 && HeroMould::HeroLev() >= Server::gf;
}

bool SettingContler::OffersCommunityGroup() {
  return Server::qo > 0 && HeroMould::HeroLev() > Server::qo && SaveDataModel::banTime == 0 &&
         SaveDataModel::data_stat == 0;
}

bool SettingContler::MayRename() { return SettingMould::name_time < TimerModel::NowTime(); }

void SettingContler::AskToRename() {
  const std::string lock = ColorUtil::SetTextStrColor(
      fmt::format("(注:修改后{0}小时内无法再次修改)", GameMould::NAME_TIME / 3600),
      COLOR_TYPE::red);
  const std::string question =
      fmt::format("修改名字需要花费{0}钻石，\n是否要修改？\n\n{1}", GameMould::NAME_GEM, lock);
  Alert::Ask(question, "是", "否", [] {
    // The balance is read after the player agrees, and nothing is deducted here.
    if (GameMould::Ist().gem.Num() < GameMould::NAME_GEM) return MessageModel::Show("钻石不足!");
    RegView::Show();
  });
}
