/*
 * Runs the timed income buff: exp_rate_time holds its end, and the one-second timer puts exp_rate
 * back to 1 once that has passed.
 */
#include "stage/income_buff.h"

#include <algorithm>

#include "core/timers.h"
#include "engine/numbers.h"

void StatusMould::Init() { TimerModel::Timer(1000).Event_Time.AddOnce(&OnTimer); }

void StatusMould::OnTimer() {
  if (SecondsLeft() >= 0) return;
  exp_rate = 1;
  UpdateData();
}

void StatusMould::Set_exp_rate(int time) {
  // Counting from the later of the two keeps the time still left, and starts an expired buff from
  // now.
  exp_rate_time = SafeAdd(std::max(exp_rate_time, TimerModel::NowTime()), time);
  exp_rate = BUFF_RATE;
  UpdateData();
}

void StatusMould::LoadUpdate() {
  // Switched on first, so that OnTimer can take it back if the end has passed.
  exp_rate = BUFF_RATE;
  OnTimer();
}

int64_t StatusMould::SecondsLeft() { return SafeSub(exp_rate_time, TimerModel::NowTime()); }

float StatusMould::AverageRate(int seconds) {
  if (seconds <= 0) return 1;
  // For 600 seconds with a buff that ended 150 seconds ago, 450 are covered: 1 + 0.75 * 0.25 =
  // 1.1875.
  const int64_t buffed = std::clamp<int64_t>(SafeAdd(SecondsLeft(), seconds), 0, seconds);
  return 1 + static_cast<float>(buffed) / static_cast<float>(seconds) * (BUFF_RATE - 1);
}
