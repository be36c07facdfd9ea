/*
 * Shows the hero with one card for each type of war pattern, from which patterns are created,
 * raised in quality or opened for levelling. A click changes RingMould, whose change event makes
 * RingView hand every card its pattern again. Fragment counts follow the bag's own event, while
 * the crystal total is read again on a timer.
 */
#include "rings/views/pattern_window.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/growth.h"
#include "core/sound.h"
#include "core/timers.h"
#include "core/views/numbered_sprite.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "rings/views/pattern_cell.h"
#include "rings/views/pattern_tip.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(HeroRing);
REGISTER_BEHAVIOUR(RingView);

void HeroRing::BindView(Binder& bind) {
  bind.Option("type", type);
  bind("item", item);
  bind("nameTxt", nameTxt_);
  bind("shadow", shadow_);
  bind("fragmentPic", fragmentPic_);
  bind("countTxt", countTxt_);
  bind("createBtn", createBtn_);
  bind("createLabel", createLabel_);
  bind("levelBtn", levelBtn_);
  bind("OnClickCreate", &HeroRing::OnClickCreate);
  bind("OnClickLevel", &HeroRing::OnClickLevel);
}

// These parts depend on the type alone, so they are set once. The type comes from the template's
// options in BindView, and the fragment is the one that the quality 0 row asks for.
void HeroRing::Awake() {
  nameTxt_->SetText(RingVo::TypeName(type));
  shadow_->SetSprite(fmt::format("ZW/{0}", type));
  const int fragment = RingMould::GetCrDg(type, 0, true)->stid;
  SetNumberedSprite(*fragmentPic_, "Goods/", GoodsMould::GetCrDg(fragment, true)->icon);
}

void HeroRing::Start() { item->menuType = RingTip::kWithLevelUp; }

void HeroRing::OnEnable() {
  WhileShown(item->Event_OnClick, &HeroRing::ForwardClick);
  WhileShown(GoodsMould::crgEvent_changeList, &HeroRing::RedrawCounts);
}

void HeroRing::SetData(std::shared_ptr<RingVo> pattern) {
  vo = std::move(pattern);
  item->SetData(vo);
  shadow_->SetActive(!vo);
  // The same button creates a missing pattern and raises an owned one, so its label follows vo.
  createLabel_->SetText(vo ? "升品" : "合成");
  RedrawCounts();
}

// Compares the bag with the next step's price: 3 fragments of 5 show as "3/5" and disable the
// button. NextStep gives a row without a pattern too, so vo may be null here.
void HeroRing::RedrawCounts() {
  const Base_ring& step = RingMould::NextStep(type, vo.get());
  const int have = GoodsMould::Ist().GetNum(step.stid);
  const bool enough = have >= step.snum;
  countTxt_->SetText(
      ColorUtil::SetTextStrColor(fmt::format("{0}/{1}", have, step.snum), have > 0 && enough));
  createBtn_->SetEnabled(enough);
  // The null check must come first, as an empty card has no pattern to ask.
  levelBtn_->SetEnabled(vo && vo->CanAffordLevel());
}

void HeroRing::OnClickCreate() {
  if (vo) {
    RingMould::Ist().UpgrateRing(vo);
  } else {
    RingMould::Ist().CreateRing_RM(type);
  }
  SoundBase::PlaySound(SoundBase::stren);
}

// Buys nothing itself: the tip shows the cost and does the levelling.
void HeroRing::OnClickLevel() {
  if (vo) RingTip::Show(vo, RingTip::kWithLevelUp);
}

void RingView::BindView(Binder& bind) {
  HeroWindow::BindView(bind);
  bind("equips", equips);
  bind("crystalTxt", crystalTxt_);
  bind("patternPanel", patternPanel_);
  bind("lockedTxt", lockedTxt_);
}

void RingView::OnEnable() {
  WhileShown(RingMould::crgEvent_DataChange, &RingView::RedrawCards);
  WhileShown(TimerModel::Timer(500).Event_Time, &RingView::RedrawCrystals);
  // Catches up with changes made while the window was hidden; the subscriptions above report only
  // later ones.
  RedrawCards();

  ShowHero();

  // Reaching the level exactly is enough. The panel and the notice are opposites, so just one of
  // them shows.
  const bool open = HeroMould::HeroLev() >= OpenMould::ring_lv;
  patternPanel_->SetActive(open);
  lockedTxt_->SetActive(!open);
  lockedTxt_->SetText(fmt::format("{0}级后开启功能", OpenMould::ring_lv));
}

void RingView::RedrawCards() {
  // A type that is not owned yields null, which turns its card back to the shadow.
  for (HeroRing* card : equips) card->SetData(RingMould::Ist().Get_RingUsed_RM(card->type));
  RedrawCrystals();
}

void RingView::RedrawCrystals() {
  crystalTxt_->SetText(fmt::format("战纹水晶数量：{0}", GameMould::Ist().piece.Num()));
}
