// What the stage ladder pays for the time that passes.
#include <fmt/core.h>

#include <algorithm>

#include "core/messages.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "stage/income_buff.h"
#include "stage/offline_controller.h"
#include "stage/stage_ladder.h"

namespace {

constexpr int kHour = 3600;
// Spans from this length on count as time away.
constexpr int kShortestAbsence = 120;

// The division drops the fraction before the multiplier applies: 90 seconds at 21 per minute are
// 1890 / 60 = 31, and at 1.25 that gives 38.75, rounded to 39.
int Earned(float multiplier, int seconds, int perMinute) {
  const int plain = SafeMul(seconds, perMinute) / 60;
  return RoundToInt(multiplier * static_cast<float>(plain));
}

}  // namespace

// One hour at stage 1, two from stage 50, and the limit of twelve from stage 550 on.
int MonMould::MAX_TIME() { return std::min(Ist().lv / 50 + 1, 12) * kHour; }

void MonMould::Get_Reward_MM() {
  const int64_t now = TimerModel::NowTime();
  if (ts == 0) {
    // Zero stands for no known collection time. Without this branch the span would count from the
    // epoch and pay the full MAX_TIME.
    ts = now;
    return crgEvent_changeData.Invoke();
  }
  // At stage 1 `exp` is 21, so spans up to 60 / 21 = 2 seconds are left to grow. A clock that was
  // set back gives a negative span, which also returns below with `ts` unchanged.
  const int t = std::min(ClampToInt(SafeSub(now, ts)), MAX_TIME());
  // Too short to earn anything: the seconds carry over.
  if (t <= 60 / exp) return;

  // Moving to `now` forfeits whatever exceeded MAX_TIME.
  ts = now;
  if (t < kShortestAbsence || HeroMould::HeroLev() < 2) {
    Reward(t);
  } else {
    OffContler::Ist().OpenCrateGwin(t, OffReward_MM(t));
  }
  crgEvent_changeData.Invoke();
}

void MonMould::Reward(int t) {
  const int experience = Earned(StatusMould::exp_rate, t, exp);
  const int iron = Earned(StatusMould::exp_rate, t, stone);
  HeroMould::Ist().data->AddExp(experience);
  GameMould::Ist().Add_Stone(iron);
  MessageModel::SystemShow(fmt::format("经验+{0}，精铁+{1}", experience, iron));
}

std::vector<MixVo> MonMould::OffReward_MM(int t) {
  const float multiplier = StatusMould::AverageRate(t);
  const int experience = Earned(multiplier, t, exp);
  const int iron = Earned(multiplier, t, stone);
  // A store that has any room left takes a whole load.
  const int capacity = MakeMould::Ist().MAX_STONE_NUM();
  // With a capacity of 1000, 999 in store and 1500 earned, 1000 are kept and 500 sold.
  const int kept = GameMould::Ist().stone.Num() >= capacity ? 0 : std::min(iron, capacity);

  std::vector<MixVo> paid;
  if (iron > kept) paid = MakeMould::Ist().SellStone(iron - kept);
  HeroMould::Ist().data->AddExp(experience);
  GameMould::Ist().Add_Stone(kept);
  if (kept >= 1) paid.push_back(MixVo::Goods(STONE_ID, kept));
  paid.push_back(MixVo::Goods(EXP_ID, experience));
  // Built as sale proceeds, iron, experience; turned round so that experience leads.
  std::ranges::reverse(paid);
  return paid;
}
