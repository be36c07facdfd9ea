/*
 * Lets the player plan how to spend potential points before any are spent. The row buttons only
 * change three pending counts, and Redraw works out what is left as hero.fp minus their sum. The
 * next click relies on that figure, so a handler that changes a count must redraw. OnClickOk
 * passes the counts to AssignFp.
 */
#include "hero/views/points_window.h"

#include <fmt/core.h>

#include "core/alert.h"
#include "core/messages.h"
#include "hero/hero.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(AssignView);

void AssignView::BindView(Binder& bind) {
  bind("fpTxt", fpTxt);
  bind("phyTxt", phyTxt);
  bind("strTxt", strTxt);
  bind("agiTxt", agiTxt);
  bind("helpTxt", helpTxt);
  bind("OnClickMinus", &AssignView::OnClickMinus);
  bind("OnClickPlus", &AssignView::OnClickPlus);
  bind("OnClickAll", &AssignView::OnClickAll);
  bind("OnClickDefault", &AssignView::OnClickDefault);
  bind("OnClickOk", &AssignView::OnClickOk);
  bind("OnClickReset", &AssignView::OnClickReset);
}

void AssignView::Awake() {
  // The gains for one point come from the HeroVo shares, so the text follows when those change.
  helpTxt->SetText(fmt::format(
      "每1点体质+{0}血量+{1}防御\n每1点力量+{2}攻击\n每1点敏捷+{3}速度\n"
      "\"全部\"按钮点一次可将剩余潜能点全部加上，\n再点一次可以全部取消。",
      HeroVo::FromPoints(1, HeroVo::kHealthShare), HeroVo::FromPoints(1, HeroVo::kDefenceShare),
      HeroVo::FromPoints(1, HeroVo::kAttackShare), HeroVo::FromPoints(1, HeroVo::kSpeedShare)));
}

void AssignView::OnEnable() {
  WhileShown(HeroMould::crgEvent_update, &AssignView::Redraw);
  WhileShown(HeroMould::crgEvent_LevelUp, &AssignView::Redraw);
  Redraw();
}

void AssignView::InitView() {
  phy = str = agi = 0;
  Redraw();
}

void AssignView::Redraw() {
  const HeroVo& hero = *HeroMould::Ist().data;
  free = hero.fp - (phy + str + agi);
  fpTxt->SetText(fmt::format("可分配的潜能点：{0}\n", free));
  phyTxt->SetText(fmt::format("体质：{0} +{1}\n", hero.phy, phy));
  strTxt->SetText(fmt::format("力量：{0} +{1}\n", hero.str, str));
  agiTxt->SetText(fmt::format("敏捷：{0} +{1}\n", hero.agi, agi));
}

void AssignView::OnClickMinus(int row) {
  if (Pending(row) > 0) --Pending(row);
  Redraw();
}

void AssignView::OnClickPlus(int row) {
  if (free > 0) ++Pending(row);
  Redraw();
}

void AssignView::OnClickAll(int row) {
  // A toggle: with 5 free and 2 pending the row becomes 7 and free drops to 0, so the next click
  // empties the row and returns all 7.
  Pending(row) = free > 0 ? Pending(row) + free : 0;
  Redraw();
}

void AssignView::OnClickDefault() {
  if (free <= 0) return;
  // With 5 free, phy gains 2 and str gains 3. Subtracting the half, rather than halving twice,
  // keeps the odd point.
  phy += free / 2;
  str += free - free / 2;
  Redraw();
}

void AssignView::OnClickOk() {
  HeroMould::Ist().data->AssignFp(phy, str, agi);
  // Without clearing the counts, a second click would pass the same points again.
  InitView();
}

void AssignView::OnClickReset() {
  Alert::Ask(fmt::format("花费{0}钻石重置全部潜能点", GameMould::RESET_GEM), "确定", "取消",
             [this] {
               // A failed purchase returns before InitView, so the pending points survive it.
               if (!HeroMould::Ist().BuyPointReset()) return MessageModel::Show("钻石不足!");
               InitView();
             });
}
