#pragma once

#include <cstdint>

#include "core/event.h"
#include "engine/behaviour.h"

struct HttpReply;

// The clock of the rules: the time server's answer plus the real time since. It is asked once a
// second on the login screen until it answers.
class ServerTime : public Behaviour {
 public:
  static constexpr int64_t ZT = 28800;

  ServerTime() { _instance = this; }
  static ServerTime& Ist() { return *_instance; }

  static int64_t NowTime();
  static int64_t LocalTime();
  // The last 00:00 in UTC+8.
  static int64_t Today();
  static int64_t LocalToday();
  // Moves the clock forward to a save's time stamp, never back. It then reads exactly the stamp.
  static void CatchUpWith(int64_t stamp);
  static void GetTime();

  static inline EventType<> Event_ServerError;
  static inline EventType<int64_t> Event_ServerTime;
  // Unix seconds at `localTime`; 0 while there is none.
  static inline int64_t time = 0;
  static inline float localTime = 0;
  static inline bool webTime = false;

 private:
  void Update() override;
  static void OnReply(const HttpReply& reply);
  // Real seconds since the answer, or since the start of the process while there is none; rounded.
  static int SecondsSinceAnswer();

  static inline ServerTime* _instance = nullptr;
  // Seconds until the next request.
  static inline float ft = 1;
};
