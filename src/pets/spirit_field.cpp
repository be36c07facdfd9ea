/*
 * Grows herbs from elapsed time instead of a running timer. start_time marks how far growth has
 * been counted and pre_store holds the result, so the store is brought up to date by GetCurNum_FM
 * before it is shown or collected. The level selects the table row with the rate, the limit and
 * the price of a challenge, and a won challenge raises it.
 */
#include "pets/spirit_field.h"

#include "core/fields.h"
#include "core/growth.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"

namespace {

constexpr int kHour = 3600;
// Seconds that must pass between two counts.
constexpr int kShortestCount = 5;

void Fields(FarmMould& field, FieldVisitor& visit) {
  // The level is read through Config so that the table row changes with it.
  visit(
      "lv", [&] { return field.level; }, [&](const Json& js) { field.Config(js.AsInt()); });
  visit("s_t", field.start_time);
  visit("p_s", field.pre_store);
}

}  // namespace

void FarmMould::Config(int lv) {
  level = lv;
  farm = GetCrDg(lv, true);
}

void FarmMould::IsInit() {
  // A start time other than 0 means production is running, so repeated calls do not restart the
  // clock.
  if (start_time != 0 || HeroMould::HeroLev() < OpenMould::pet_lv) return;
  start_time = TimerModel::NowTime();
  pre_store = 0;
}

int FarmMould::GetCurNum_FM() {
  if (start_time == 0) return 0;
  const int64_t now = TimerModel::NowTime();
  const int elapsed = ClampToInt(SafeSub(now, start_time));
  // Waits until at least one herb is due. At 60 an hour, 59 seconds give 3600 / 59 = 61, which is
  // above 60, so nothing is counted yet. The first test also keeps 0 out of the division.
  if (elapsed < kShortestCount || kHour / elapsed > farm->exp) return pre_store;

  // At 60 an hour, 130 seconds give 2.17, so 2 herbs. The clock then moves by 120 seconds and 10
  // stay pending.
  const int grown = RoundToInt(static_cast<float>(elapsed) / kHour * static_cast<float>(farm->exp));
  // The clock moves by the time those herbs take, so that the rest stays pending.
  if (grown >= 1) start_time = SafeAdd(start_time, int64_t{grown} * kHour / farm->exp);
  pre_store = SafeAdd(pre_store, grown);
  if (pre_store >= farm->lim) {
    pre_store = farm->lim;
    // Time spent with a full store is dropped, or it would turn into herbs right after the next
    // collection.
    start_time = now;
  }
  return pre_store;
}

void FarmMould::AddProduce() {
  GetCurNum_FM();
  crgEvent_DataChange.Invoke();
}

void FarmMould::Reward_FM() {
  // Counts first, so that herbs grown since the last look are paid out too.
  GetCurNum_FM();
  GameMould::Ist().Add_PetExp(pre_store);
  pre_store = 0;
  MessageModel::Show("领取成功");
  crgEvent_DataChange.Invoke();
}

int64_t FarmMould::SecondsUntilFull() {
  const int room = SafeSub(farm->lim, GetCurNum_FM());
  if (farm->exp <= 0) return 0;
  // Room for 30 herbs at 60 an hour gives 1800 seconds.
  return RoundToLong(static_cast<float>(room) / static_cast<float>(farm->exp) * kHour);
}

const Base_farm* FarmMould::NextRow() const { return GetCrDg(SafeAdd(level, 1), false); }

bool FarmMould::CanPayChallenge() const { return GameMould::Ist().gold.Num() >= farm->gold; }

bool FarmMould::IntoDungeon_FM() {
  // The top level is tested before the payment, so no gold is taken when there is nothing left to
  // win.
  if (CheckMaxLv() || !GameMould::Ist().CostGold(farm->gold)) return false;
  MonMould::Ist().BattleZWBoss_MM(MakeBoss(MON_TYPE::spiritField, farm->diff));
  return true;
}

void FarmMould::Battle_Win() {
  if (CheckMaxLv()) return;
  // The new row is set before the count, so time not yet counted grows at the new rate and up to
  // the new limit.
  Config(level + 1);
  AddProduce();
  MessageModel::Show("占领成功,灵田等级 +1");
}

const Base_farm* FarmMould::GetCrDg(int lv, bool default_data) {
  return ConfigData::farmDic.Find(lv, default_data);
}

Json FarmSve::Fsve() { return WriteFields(FarmMould::Ist(), Fields); }

void FarmSve::Load(const Json& js) { ReadFields(js, FarmMould::Ist(), Fields); }

void FarmSve::Reset() {
  FarmMould& field = FarmMould::Ist();
  field.Config(1);
  field.start_time = 0;
  field.pre_store = 0;
}
