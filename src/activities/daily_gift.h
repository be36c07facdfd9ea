#pragma once

#include <cstdint>

#include "core/event.h"
#include "core/fields.h"
#include "core/messages.h"
#include "core/timers.h"

// A row of gifts, one a day. It moves on only after a day whose gift was claimed, and then by one
// step however long the player was away. `Gift` supplies kClaimedToast, Reward, DayAfter and
// IsOver.
template <class Gift>
class DailyGift {
 public:
  static void Init() { TimerModel::Timer(1000).Event_Time.Add(&On_Timer); }

  static void On_Timer() {
    const int64_t today = TimerModel::Today();
    if (ts >= today) return;
    ts = today;
    if (reward == 0) return;
    day = Gift::DayAfter(day);
    reward = 0;
    crgEvent_update.Invoke();
  }

  static bool CanClaim() { return reward == 0 && !Gift::IsOver(); }
  static bool IsTaken(int d) { return d < day || (d == day && reward != 0); }

  static bool CheckIn() {
    if (!CanClaim()) return false;
    MessageModel::Show(Gift::kClaimedToast);
    Gift::Reward(day);
    ++reward;
    crgEvent_update.Invoke();
    return true;
  }

  // The present gift, from 0.
  static inline int day = 0;
  // Claims made today.
  static inline int reward = 0;
  // The start of the day that `reward` counts for.
  static inline int64_t ts = 0;
  static inline EventType<> crgEvent_update;
};

// A daily gift's section of the save.
template <class Gift>
class DailyGiftSave {
 public:
  static Json Save() { return WriteFields(Gift::Ist(), Fields); }
  static void Load(const Json& js) { ReadFields(js, Gift::Ist(), Fields); }
  static void Reset() {
    Gift::day = 0;
    Gift::reward = 0;
    Gift::ts = 0;
  }

 private:
  static void Fields(Gift& gift, FieldVisitor& visit) {
    visit("day", gift.day);
    visit("reward", gift.reward);
    visit("ts", gift.ts);
  }
};
