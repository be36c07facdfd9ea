/*
 * Draws the iron cost and stock, the make level and the make button, and starts or stops making.
 * Each model event redraws just the part that depends on it. A click changes MakeMould and draws
 * nothing itself; the new state comes back through those events.
 */
#include "forge/views/make_panel.h"

#include <fmt/core.h>

#include "activities/guide.h"
#include "core/colors.h"
#include "core/messages.h"
#include "core/shell_requests.h"
#include "core/sound.h"
#include "core/views/progress.h"
#include "forge/forge_table.h"
#include "forge/making.h"
#include "forge/views/auto_sell_window.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(CrateView);

void CrateView::BindView(Binder& bind) {
  bind("costTxt", costTxt_);
  bind("stoneTxt", stoneTxt_);
  bind("levelBar", levelBar_);
  bind("btnLabel", btnLabel_);
  bind("setBtn", setBtn_);
  bind("OnClickBtn", &CrateView::OnClickBtn);
  bind("OnClickSet", &CrateView::OnClickSet);
}

void CrateView::OnEnable() {
  WhileShown(MakeMould::crgEvent_changeData, &CrateView::Redraw);
  WhileShown(MakeMould::crgEvent_AddExp, &CrateView::Redraw);
  WhileShown(GameMould::crgEvent_update, &CrateView::RedrawIron);
  WhileShown(CrateMould::crgEvent_changeData, &CrateView::RedrawSettingsButton);
  // The events are followed only while the panel is shown, so these two calls catch up on what
  // changed while it was hidden.
  Redraw();
  RedrawSettingsButton();
}

void CrateView::Redraw() {
  RedrawIron();
  const MakeMould& making = MakeMould::Ist();
  const float share = making.ExpShare();
  levelBar_->SetBar(share);
  // The share is rounded down, so 0.256 reads as 25% and a level that is nearly done does not read
  // as 100%. A share of 0 leaves the percentage out.
  levelBar_->SetText(share == 0 ? fmt::format("装备等级：{0}", making.level)
                                : fmt::format("装备等级：{0} (打造经验{1}%)", making.level,
                                              FloorToInt(share * 100)));
  btnLabel_->SetText(making.isMaking ? "打造中..." : "打造");
}

void CrateView::RedrawIron() {
  const MakeMould& making = MakeMould::Ist();
  const std::string cost = std::to_string(making.CostStone_MM());
  // The same check decides the colour here and the refusal in OnClickBtn, so a red cost means that
  // a click will be refused.
  const COLOR_TYPE color = making.CheckMake() ? COLOR_TYPE::green : COLOR_TYPE::red;
  costTxt_->SetText(fmt::format("需要精铁：{0}", ColorUtil::SetTextStrColor(cost, color)));
  stoneTxt_->SetText(fmt::format("拥有精铁：{0}", GameMould::Ist().stone.Num()));
}

void CrateView::RedrawSettingsButton() {
  setBtn_->SetActive(CrateMould::Ist().lv >= CrateMould::kAutoSellLevel);
}

void CrateView::OnClickBtn() {
  MakeMould& making = MakeMould::Ist();
  // Stopping comes before the iron check, so that continuous making can be stopped even when the
  // iron has run out.
  if (making.isMaking) return making.SetMakeState(false);
  if (!making.CheckMake()) return MessageModel::Show("精铁数量不足");

  StoryModel::GuideHelps(1, GUIDE_TYPE::start);
  ShellRequests::openEquipView();
  // With isAutoMake off this passes false, and the click makes just the one item of the next call.
  making.SetMakeState(making.isAutoMake);
  making.Add_Equip();
  SoundBase::PlaySound(SoundBase::makeEquip);
}

void CrateView::OnClickSet() { SellSetting::Open(); }
