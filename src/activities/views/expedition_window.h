/*
 * Declares the expedition window; its countdown is kept in the view between ticks, while the state
 * of the expedition stays in the model.
 */
#pragma once

#include <cstdint>

#include "core/view.h"

class Progress;

class TravelView : public View {
 public:
  static void OnClickStart();
  static void OnClickReward();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void Redraw();
  void OnTimer();

  Button* startBtn = nullptr;
  Button* rewardBtn = nullptr;
  Progress* timeBar = nullptr;
  Text* timeTxt = nullptr;
  Text* txt = nullptr;
  // The countdown, in seconds.
  int64_t times = 0;
};
