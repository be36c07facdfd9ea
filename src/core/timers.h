#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"

class Timer {
 public:
  explicit Timer(int ms) : ts(static_cast<float>(ms) * 0.001F) {}

  // Fires at most once, and keeps the remainder for the next frames.
  void Update(float dt);
  void CLearAllEvent() { Event_Time.Clear(); }
  void Dispose() { CLearAllEvent(); }

  EventType<> Event_Time;
  // The period in seconds.
  float ts;
  // Whether it has ever fired.
  bool callback = false;
  float time = 0;
};

// All timing of the rules. Timers stand still in the background: a rule about real time compares
// with NowTime and uses a timer only to look.
class TimerModel : public Singleton<TimerModel> {
 public:
  // Seconds by which the game's day (UTC+8) is ahead of UTC.
  static constexpr int64_t ZT = 28800;

  // The one periodic timer of that period.
  static ::Timer& Timer(int ms);
  // A new timer that fires once.
  static std::shared_ptr<::Timer> Delay(int ms);
  // Cancels a pending delay. None, or one that is over, is left alone.
  static void ClearDelay(const std::shared_ptr<::Timer>& t);
  static void Update(float dt);
  static size_t CountTimers() { return timerDic.size() + timerList.size(); }

  // Unix seconds.
  static int64_t NowTime();
  static int64_t Today();
  static int64_t LocalTime();
  static int64_t LocalToday();
  // The date and time in UTC+8.
  static std::tm ToTime(int64_t ts);

  static std::string TimeShort(int64_t t);
  static std::string TimeShow(int64_t t);
  static std::string TimeHHMM(int64_t t);

 private:
  // In the order first asked for, which is the order they fire in.
  static inline std::vector<std::pair<int, std::unique_ptr<::Timer>>> timerDic;
  static inline std::vector<std::shared_ptr<::Timer>> timerList;
  static inline std::vector<std::shared_ptr<::Timer>> destroyList;
};
