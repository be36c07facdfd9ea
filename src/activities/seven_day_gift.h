/*
 * Supplies the rules that DailyGift needs for a row of gifts that ends, and starts its clock when
 * play begins.
 */
#pragma once

#include "activities/daily_gift.h"
#include "core/controller.h"
#include "engine/numbers.h"
#include "items/reward_entry.h"

class SevenDayGiftView;

// Seven gifts for a young hero. They are given once.
class SevenDayGiftMould : public DailyGift<SevenDayGiftMould>,
                          public BaseContrl<SevenDayGiftMould> {
 public:
  static constexpr int DAYS = 7;
  static constexpr const char* kClaimedToast = "领取成功!";

  static MixVo ShowReward(int d);
  static void Reward(int d);
  // Does not wrap. The day after gift 6 is claimed gives 7, IsOver then refuses claims, and with
  // no claim the day never moves again.
  static int DayAfter(int d) { return SafeAdd(d, 1); }
  static bool IsOver() { return day >= DAYS; }
};

using SevenDayGiftSve = DailyGiftSave<SevenDayGiftMould>;

class SevenDayGiftContler : public Singleton<SevenDayGiftContler> {
 public:
  void Init() { startOfPlay.Add(this, &SevenDayGiftContler::CrateLoginEvnt); }
  void CrateLoginEvnt() { SevenDayGiftMould::Init(); }
  void OpenCrateGwin();

 private:
  CachedWindow<SevenDayGiftView> view{"UI/SevenDayGift/SevenDayGiftView"};
};
