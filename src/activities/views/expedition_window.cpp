/*
 * Shows the expedition with its start button, reward button and time bar. Redraw follows changes
 * of state and takes the remaining seconds from the model; OnTimer then updates the bar and the
 * starts left each second. Clicks go to the model, whose event brings the new state back here.
 */
#include "activities/views/expedition_window.h"

#include <fmt/core.h>

#include "activities/expedition.h"
#include "activities/views/trip_display.h"
#include "core/sound.h"
#include "core/views/progress.h"

REGISTER_BEHAVIOUR(TravelView);

void TravelView::OnClickStart() { TravelMdle::Ist().StartTravel(); }

void TravelView::OnClickReward() { TravelMdle::Ist().GetReward(); }

void TravelView::BindView(Binder& bind) {
  bind("startBtn", startBtn);
  bind("rewardBtn", rewardBtn);
  bind("timeBar", timeBar);
  bind("timeTxt", timeTxt);
  bind("txt", txt);
  bind("OnClickStart", &TravelView::OnClickStart);
  bind("OnClickReward", &TravelView::OnClickReward);
}

void TravelView::OnEnable() {
  const bool idle = TravelMdle::Ist().travelState == TravelMdle::kIdle;
  txt->SetText(idle ? fmt::format("每次探险消耗{0}金币", TravelMdle::NEED_COIN) : "");
  WhileShown(TravelMdle::event_state, &TravelView::Redraw);
  WhileShown(TimerModel::Timer(1000).Event_Time, &TravelView::OnTimer);
  Redraw();
  SoundBase::PlaySound(SoundBase::openWindows);
}

void TravelView::OnPause(bool paused) {
  // The countdown stood still in the background, but the expedition went on.
  if (!paused) Redraw();
}

void TravelView::Redraw() {
  const TravelMdle& trip = TravelMdle::Ist();
  // Taken afresh from the clock, so a change of state or a return from the background corrects the
  // countdown.
  times = trip.SecondsLeft();
  // The two buttons take turns in one place.
  startBtn->SetActive(trip.travelState == TravelMdle::kIdle);
  rewardBtn->SetActive(trip.travelState != TravelMdle::kIdle);
  // While the expedition runs the reward button is visible but disabled; it can be pressed once
  // the state is neither idle nor running.
  rewardBtn->SetEnabled(trip.travelState != TravelMdle::kRunning);
  // Fills the bar and the text at once instead of leaving them stale until the next tick.
  OnTimer();
}

void TravelView::OnTimer() {
  const TravelMdle& trip = TravelMdle::Ist();
  if (trip.travelState == TravelMdle::kRunning) {
    CountDown(*timeBar, times, TravelMdle::TRAVEL_TIME, "正在探险:");
  } else {
    ShowFull(*timeBar, trip.travelState == TravelMdle::kIdle ? "未开始探险" : "已探险完成");
  }
  timeTxt->SetText(StartsLeftText(trip));
}
