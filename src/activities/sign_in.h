#pragma once

#include <optional>

#include "activities/daily_gift.h"
#include "core/controller.h"
#include "items/goods.h"

class SignView;

// The daily sign-in: six gifts that go round for ever.
class SignModl : public DailyGift<SignModl>, public Singleton<SignModl> {
 public:
  static constexpr int DAYS = 6;
  static constexpr const char* kClaimedToast = "签到成功!";

  // None for a day outside the cycle.
  static std::optional<GoodsVo> GoodsOf(int d);
  static void Reward(int d);
  static int DayAfter(int d) { return d < DAYS - 1 ? d + 1 : 0; }
  static bool IsOver() { return false; }
};

using SignSave = DailyGiftSave<SignModl>;

class SignCnt : public Singleton<SignCnt> {
 public:
  // This clock already runs on the login screen.
  void Init() { SignModl::Init(); }
  void OpenCrateGwin();

 private:
  CachedWindow<SignView> view{"UI/Sign/SignView"};
};
