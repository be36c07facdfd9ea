/*
 * Draws the arena page and the result of a fight. ArenaView follows three sources: the model's
 * update event for the texts, its state event for the match button, and a one-second timer for the
 * reward button. Presses go to ArenaMdle, which checks them again. ArenaPkOver shows the tier
 * before and after the fight, and the arena page opens again when it closes.
 */
#include "pk/views/arena_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/config_manager.h"
#include "core/alert.h"
#include "core/colors.h"
#include "core/growth.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "net/views/nickname_view.h"
#include "pk/arena.h"

REGISTER_BEHAVIOUR(ArenaView);
REGISTER_BEHAVIOUR(ArenaPkOver);

namespace {

std::string TierName(const Base_arena& tier) {
  return fmt::format("<color='{0}'>{1}</color>", ColorUtil::PkLvColor(tier.lv), tier.name);
}

// These names stand among colour tags, and must not bring any of their own.
std::string WithoutTags(std::string name) {
  // With brackets swapped, a name like <b> is shown as [b] and cannot open a tag.
  std::ranges::replace(name, '<', '[');
  std::ranges::replace(name, '>', ']');
  return name;
}

}  // namespace

void ArenaView::BindView(Binder& bind) {
  bind("msg", msg);
  bind("btnTxt", btnTxt);
  bind("pkbtn", pkbtn);
  bind("numTxt", numTxt);
  bind("rewardTxt", rewardTxt);
  bind("rewardLable", rewardLable);
  bind("rewardBtn", rewardBtn);
  bind("OnClickPk", &ArenaView::OnClickPk);
  bind("OnClickGift", &ArenaView::OnClickGift);
  bind("OnClickRank", &ArenaView::OnClickRank);
}

void ArenaView::OnEnable() {
  WhileShown(ArenaMdle::event_update, &ArenaView::UpdateView);
  WhileShown(ArenaMdle::event_state, &ArenaView::UpdateState);
  WhileShown(TimerModel::Timer(1000).Event_Time, &ArenaView::OnTimer);
  // The events report changes only, so each part is drawn once by hand on opening.
  UpdateView();
  UpdateState(ArenaMdle::Ist().pk_state);
  OnTimer();
  ArenaMdle::Ist().ArenaInfo();
}

void ArenaView::UpdateView() {
  const ArenaMdle& arena = ArenaMdle::Ist();
  const Base_arena tier = ArenaMdle::GetBasic(arena.pkLevel);
  msg->SetText("名字：" + WithoutTags(ConfigManager::nickname) + "\n段位：" + TierName(tier));
  numTxt->SetText(fmt::format("今日挑战次数：{0}/{1}", arena.pkNum, arena.MaxNum));
  rewardTxt->SetText(fmt::format("当前段位可领取{0}仙玉奖励", tier.gem));
}

void ArenaView::UpdateState(int state) {
  const bool admitted = HeroMould::HeroLev() >= OpenMould::arena_lv;
  const bool idle = state == ArenaMdle::kIdle;
  // The button works only for a hero of sufficient level and while no match is running. The level
  // is checked first for the label, so a low hero sees the requirement in any state.
  pkbtn->SetEnabled(admitted && idle);
  if (!admitted) return btnTxt->SetText(fmt::format("{0}级可参加", OpenMould::arena_lv));
  btnTxt->SetText(idle ? "匹配对手" : "正在匹配...");
}

void ArenaView::OnTimer() {
  const int64_t wait = ArenaMdle::Ist().RewardTime();
  // GetReward uses the same bound: at 0 seconds left the reward is open.
  rewardBtn->SetEnabled(wait <= 0);
  rewardLable->SetText(wait > 0 ? TimerModel::TimeHHMM(wait) : "领取奖励");
}

void ArenaView::OnClickPk() {
  // A player without a nickname gets the name window instead of a match.
  if (ConfigManager::nickname.empty()) return RegView::Show();
  ArenaMdle::Ist().ArenaPk();
}

void ArenaView::OnClickGift() {
  ArenaMdle& arena = ArenaMdle::Ist();
  // The question appears only while fights are left today. Either way GetReward checks the tier
  // and the waiting time, so a yes may still pay nothing.
  if (arena.pkNum >= arena.MaxNum) return arena.GetReward();
  Alert::Ask("每3天才可领取一次奖励，您的竞技场次数尚未用完，是否要领取奖励？", "确定", "取消",
             [&arena] { arena.GetReward(); });
}

void ArenaPkOver::BindView(Binder& bind) {
  bind("msg", msg);
  bind("nameText", nameText);
  bind("infoBtn", infoBtn);
  bind("winIcon", winIcon);
  bind("mask", mask);
  bind("OnClickInfo", &ArenaPkOver::OnClickInfo);
}

void ArenaPkOver::OnEnable() {
  const Opponent& opponent = ArenaMdle::Ist().pvo;
  // A mirror has no local key, so its info button is hidden.
  infoBtn->SetActive(opponent && !opponent->lk.empty());
}

void ArenaPkOver::OnDisable() { ArenaContler::Ist().OpenView(); }

void ArenaPkOver::SetData(bool win, int pkLv, const std::string& name) {
  ShowInFront();
  const Base_arena tier = ArenaMdle::GetBasic(pkLv);
  nameText->SetText(
      ColorUtil::SetTextStrColor(WithoutTags(ConfigManager::nickname), COLOR_TYPE::green) +
      "  vs  " + ColorUtil::SetTextStrColor(WithoutTags(name), COLOR_TYPE::red));
  mask->SetActive(!win);
  winIcon->SetSprite(win ? "Common/win" : "Common/fail");
  // `pkLv` is the tier before the fight. From 116, past the table, a win reads star 1 >> star 2. A
  // loss in a tier with `lv` below 4 shows the same tier twice, and the added line explains why.
  std::string change = TierName(tier) + " >> " + TierName(ArenaMdle::TierAfter(tier, win));
  if (!win && ArenaMdle::IsSafeTier(tier)) change += "\n铂金段位以下失败不会降级";
  msg->SetText(change);
}
