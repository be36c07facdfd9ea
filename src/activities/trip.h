#pragma once

#include <cstdint>

#include "core/timers.h"
#include "engine/numbers.h"

class FieldVisitor;

// What the expedition and the training share: a few starts a day, one at a time, each running until
// a time of the clock.
class Trip {
 public:
  static constexpr int TIMES = 5;

  int StartsLeft() const { return SafeSub(TIMES, times); }
  int64_t SecondsLeft() const { return SafeSub(cur_travel_time, TimerModel::NowTime()); }

  // The keys of the save section. Each kind of trip has a number of its own for its `state`.
  void Fields(FieldVisitor& visit, int& state);
  void Forget() { *this = {}; }

  // Starts made today.
  int times = 0;
  // When the running trip ends, in Unix seconds.
  int64_t cur_travel_time = 0;
  // The day that `times` counts for.
  int64_t cur_ts = 0;

 protected:
  // Gives the starts back on a new day, and says whether it did.
  bool TurnDay();
  void SetOut(int seconds);
};
