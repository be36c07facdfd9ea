/*
 * Draws the two crate panels and the button that leads to the fast crates. The panels share one
 * frame: Follow ties Redraw to the crates' event and to the one-second timer, and each Redraw
 * passes its own stock, pause and label to ShowButtons. Claims go straight to the crate models,
 * which hold all the numbers shown here.
 */
#include "activities/views/crate_panels.h"

#include <fmt/core.h>

#include "activities/welfare_crates.h"
#include "core/shell_requests.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/numbers.h"

REGISTER_BEHAVIOUR(GemCrate);
REGISTER_BEHAVIOUR(BattleCrate);
REGISTER_BEHAVIOUR(FastCrateButton);

namespace {

constexpr float kFlashSeconds = 0.6F;

// Negative once the moment has passed: 100 seen at 130 gives -30. Callers therefore test for more
// than 0.
int64_t SecondsUntil(int64_t moment) { return SafeSub(moment, TimerModel::NowTime()); }

}  // namespace

void CratePanel::BindView(Binder& bind) {
  bind("countTxt", countTxt_);
  bind("claimBtn", claimBtn_);
  bind("videoBtn", videoBtn_);
  bind("claimTxt", claimTxt_);
  bind("videoTxt", videoTxt_);
}

void CratePanel::Follow(EventType<>& changed) {
  WhileShown(changed, &CratePanel::Redraw);
  // The countdowns run on without an event from the crates, so the timer has to redraw them.
  WhileShown(TimerModel::Timer(1000).Event_Time, &CratePanel::Redraw);
  Redraw();
}

void CratePanel::ShowButtons(bool usable, int64_t pauseEnd, const char* videoLabel) {
  const int64_t pause = SecondsUntil(pauseEnd);
  claimTxt_->SetText(pause > 0 ? TimerModel::TimeHHMM(pause) : "领取");
  videoTxt_->SetText(pause > 0 ? TimerModel::TimeHHMM(pause) : videoLabel);
  // The caller decides whether the buttons work; the pause here changes nothing but the labels.
  claimBtn_->SetEnabled(usable);
  videoBtn_->SetEnabled(usable);
}

void GemCrate::BindView(Binder& bind) {
  // The shared widgets are bound by the base, which ShowButtons and Redraw rely on.
  CratePanel::BindView(bind);
  bind("OnClick", &GemCrate::OnClick);
  bind("OnClickAd", &GemCrate::OnClickAd);
}

void GemCrate::OnEnable() { Follow(GemCrateMould::crateEvent_update); }

void GemCrate::Redraw() {
  countTxt_->SetText(fmt::format("礼包数量：{0}", GemCrateMould::gem_ts));
  ShowButtons(GemCrateMould::CanClaim(), GemCrateMould::gem_play_cd, "领取5倍");
}

void GemCrate::OnClick() {
  GemCrateMould::OpenGemCrate_GB(1);
  SoundBase::PlaySound(SoundBase::click);
}

void GemCrate::OnClickAd() { GemCrateMould::ClaimAfterVideo(); }

void BattleCrate::BindView(Binder& bind) {
  CratePanel::BindView(bind);
  bind("nextTxt", nextTxt_);
  bind("OnClick", &BattleCrate::OnClick);
  bind("OnClickAd", &BattleCrate::OnClickAd);
}

void BattleCrate::OnEnable() { Follow(FastCrateMould::crateEvent_update); }

void BattleCrate::Redraw() {
  const int64_t wait = SecondsUntil(FastCrateMould::cd);
  // The line goes blank when no wait is left.
  nextTxt_->SetText(
      wait > 0 ? fmt::format("每2小时获得1灵匣({0}后获得)", TimerModel::TimeShow(wait)) : "");
  countTxt_->SetText(fmt::format("灵匣数量：{0} / {1}", FastCrateMould::num, FastCrateMould::NUM));
  ShowButtons(FastCrateMould::CanClaim(), FastCrateMould::play_cd, "领取3倍");
}

void BattleCrate::OnClick() { FastCrateMould::Get_Reward_FB(1); }

void BattleCrate::OnClickAd() {
  // The video may outlast the panel, so the callback holds a handle and tests it instead of
  // keeping a bare pointer.
  FastCrateMould::PlayVideo([panel = Handle<BattleCrate>(this)] {
    if (panel) panel->PayAfterFlash();
  });
}

void BattleCrate::PayAfterFlash() {
  ShellRequests::openWhiteBgView();
  // The crates are paid once the white screen has closed, 0.6 seconds later. The callback captures
  // nothing, so it doesn't touch the panel.
  CallAfter(kFlashSeconds, [] {
    ShellRequests::closeWhiteBgView();
    FastCrateMould::Get_Reward_FB(FastCrateMould::kVideoRate);
  });
}

void FastCrateButton::BindView(Binder& bind) {
  bind("badge", badge_);
  bind("countTxt", countTxt_);
  bind("OnClick", &FastCrateButton::OnClick);
}

// The first crates of a game arrive without an event.
void FastCrateButton::OnEnable() {
  WhileShown(TimerModel::Timer(1000).Event_Time, &FastCrateButton::Redraw);
  Redraw();
}

void FastCrateButton::Redraw() {
  badge_->SetActive(FastCrateMould::num > 0);
  countTxt_->SetText(std::to_string(FastCrateMould::num));
}

void FastCrateButton::OnClick() { FuliContler::Ist().OpenFastCrateView(); }
