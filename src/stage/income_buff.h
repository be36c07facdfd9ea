#pragma once

#include <cstdint>

#include "core/event.h"
#include "core/singleton.h"

// The buff that a rewarded video grants: more income, and no gold lost on death.
class StatusMould : public Singleton<StatusMould> {
 public:
  // Seconds for one video, and the most that may be left when another is watched.
  static constexpr int BUFF_TIME = 10800;
  static constexpr int BUFF_TIME_MAX = 54000;
  static constexpr float BUFF_RATE = 1.25F;

  static void Init();
  static void OnTimer();
  static void UpdateData() { event_update.Invoke(); }
  // Starts the buff or extends it by that many seconds.
  static void Set_exp_rate(int time);
  static void LoadUpdate();

  static bool IsOn() { return exp_rate > 1; }
  // Negative once the buff has ended.
  static int64_t SecondsLeft();
  static bool CanExtend() { return SecondsLeft() <= BUFF_TIME_MAX; }
  // The income multiplier over the last `seconds`, of which the buff may have covered a part.
  static float AverageRate(int seconds);

  static inline float exp_rate = 1;
  // When the buff ends.
  static inline int64_t exp_rate_time = 0;
  static inline EventType<> event_update;
};
