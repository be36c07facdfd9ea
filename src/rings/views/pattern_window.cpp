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
  bind("nameTxt", nameTxt);
  bind("shadow", shadow);
  bind("fragmentPic", fragmentPic);
  bind("countTxt", countTxt);
  bind("createBtn", createBtn);
  bind("createLabel", createLabel);
  bind("levelBtn", levelBtn);
  bind("OnClickCreate", &HeroRing::OnClickCreate);
  bind("OnClickLevel", &HeroRing::OnClickLevel);
}

void HeroRing::Awake() {
  nameTxt->SetText(RingVo::TypeName(type));
  shadow->SetSprite(fmt::format("ZW/{0}", type));
  const int fragment = RingMould::GetCrDg(type, 0, true)->stid;
  SetNumberedSprite(*fragmentPic, "Goods/", GoodsMould::GetCrDg(fragment, true)->icon);
}

void HeroRing::Start() { item->menuType = RingTip::kWithLevelUp; }

void HeroRing::OnEnable() {
  WhileShown(item->Event_OnClick, &HeroRing::ForwardClick);
  WhileShown(GoodsMould::crgEvent_changeList, &HeroRing::RedrawCounts);
}

void HeroRing::SetData(std::shared_ptr<RingVo> pattern) {
  vo = std::move(pattern);
  item->SetData(vo);
  shadow->SetActive(!vo);
  createLabel->SetText(vo ? "升品" : "合成");
  RedrawCounts();
}

void HeroRing::RedrawCounts() {
  const Base_ring& step = RingMould::NextStep(type, vo.get());
  const int have = GoodsMould::Ist().GetNum(step.stid);
  const bool enough = have >= step.snum;
  countTxt->SetText(
      ColorUtil::SetTextStrColor(fmt::format("{0}/{1}", have, step.snum), have > 0 && enough));
  createBtn->SetEnabled(enough);
  levelBtn->SetEnabled(vo && vo->CanAffordLevel());
}

void HeroRing::OnClickCreate() {
  if (vo) {
    RingMould::Ist().UpgrateRing(vo);
  } else {
    RingMould::Ist().CreateRing_RM(type);
  }
  SoundBase::PlaySound(SoundBase::stren);
}

void HeroRing::OnClickLevel() {
  if (vo) RingTip::Show(vo, RingTip::kWithLevelUp);
}

void RingView::BindView(Binder& bind) {
  HeroWindow::BindView(bind);
  bind("equips", equips);
  bind("crystalTxt", crystalTxt);
  bind("patternPanel", patternPanel);
  bind("lockedTxt", lockedTxt);
}

void RingView::OnEnable() {
  WhileShown(RingMould::crgEvent_DataChange, &RingView::RedrawCards);
  WhileShown(TimerModel::Timer(500).Event_Time, &RingView::RedrawCrystals);
  RedrawCards();

  ShowHero();

  const bool open = HeroMould::HeroLev() >= OpenMould::ring_lv;
  patternPanel->SetActive(open);
  lockedTxt->SetActive(!open);
  lockedTxt->SetText(fmt::format("{0}级后开启功能", OpenMould::ring_lv));
}

void RingView::RedrawCards() {
  for (HeroRing* card : equips) card->SetData(RingMould::Ist().Get_RingUsed_RM(card->type));
  RedrawCrystals();
}

void RingView::RedrawCrystals() {
  crystalTxt->SetText(fmt::format("战纹水晶数量：{0}", GameMould::Ist().piece.Num()));
}
