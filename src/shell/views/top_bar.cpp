/*
 * Keeps the level, gold, gems and iron on the bar in step with the saved state, and explains each
 * currency in a tip when it is clicked. Three events lead to the same full redraw, UpdateCoin,
 * which reads every value afresh, so no handler has to know what changed. The bar and the iron tip
 * take their number from one helper, so both turn red by the same rule.
 */
#include "shell/views/top_bar.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "shell/settings_controller.h"

namespace {

// At or above the capacity counts as full, so a stock that exceeds the capacity is still marked.
bool IronStoreIsFull() { return GameMould::Ist().stone.Num() >= MakeMould::Ist().MAX_STONE_NUM(); }

std::string IronText() {
  const std::string iron = std::to_string(GameMould::Ist().stone.Num());
  return IronStoreIsFull() ? ColorUtil::SetTextStrColor(iron, COLOR_TYPE::red) : iron;
}

}  // namespace

REGISTER_BEHAVIOUR(MainTop);

void MainTop::BindView(Binder& bind) {
  bind("gold", gold);
  bind("gem", gem);
  bind("stone", stone);
  bind("level", level);
  bind("gemPic", gemPic);
  bind("godPic", godPic);
  bind("stonePic", stonePic);
  bind("OnClickStone", &MainTop::OnClickStone);
  bind("OnClickGem", &MainTop::OnClickGem);
  bind("OnClickGod", &MainTop::OnClickGod);
  bind("OnClick_Setting", &MainTop::OnClick_Setting);
}

void MainTop::OnEnable() {
  WhileShown(GameMould::crgEvent_update, &MainTop::UpdateCoin);
  // The level and the iron store's capacity can change while the wallet does not.
  WhileShown(HeroMould::crgEvent_LevelUp, &MainTop::UpdateCoin);
  WhileShown(MakeMould::crgEvent_changeData, &MainTop::UpdateCoin);
  // The events report later changes only, so whatever moved while the bar was hidden is drawn
  // here.
  UpdateCoin();
}

void MainTop::Start() {
  // A store that is already full when the bar starts is pointed out without a click.
  if (IronStoreIsFull()) OnClickStone();
}

void MainTop::UpdateCoin() {
  // Only gold is shortened on the bar; its tip gives the whole number.
  gold->SetText(NumberUtil::Wan(GameMould::Ist().gold.Num()));
  gem->SetText(std::to_string(GameMould::Ist().gem.Num()));
  stone->SetText(IronText());
  level->SetText(fmt::format("等级:{0}", HeroMould::HeroLev()));
}

void MainTop::OnClickStone() {
  const std::string capacity = fmt::format("\n仓库容量：{0}", MakeMould::Ist().MAX_STONE_NUM());
  MessageModel::HelpTips(fmt::format("精铁数量：{0}", IronText()) +
                             ColorUtil::SetTextStrColor(capacity, COLOR_TYPE::green),
                         *stonePic, 10, 2, HelpTipDir::DL);
}

void MainTop::OnClickGem() {
  MessageModel::HelpTips(fmt::format("钻石：{0}", GameMould::Ist().gem.Num()), *gemPic, 8, 2,
                         HelpTipDir::DL);
}

void MainTop::OnClickGod() {
  MessageModel::HelpTips(fmt::format("金币：{0}", GameMould::Ist().gold.Num()), *godPic, 10, 2,
                         HelpTipDir::DL);
}

void MainTop::OnClick_Setting() { SettingContler::Ist().OpenCrateGwin(); }
