/*
 * Runs the stock of tries and the ladder of each dungeon. OnTimer adds tries as next_cd passes,
 * IntoDungeon picks a row and starts the fight, and Battle_Win spends a try and climbs. Climbing
 * sets winLv, which decides the row that GetCrDg picks next.
 */
#include "dungeons/dungeons.h"

#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "hero/hero.h"
#include "stage/stage_ladder.h"

template <class Self, class TableRow>
void TimedDungeon<Self, TableRow>::Init() {
  TimerModel::Timer(1000).Event_Time.AddOnce(this, &TimedDungeon::OnTimer);
}

template <class Self, class TableRow>
void TimedDungeon<Self, TableRow>::OnTimer() {
  const int64_t now = TimerModel::NowTime();
  if (num >= Self::MAX_NUM) {
    // The clock stands still while the stock is full.
    next_cd = SafeAdd(now, Self::PLAY_CD);
    return;
  }
  if (Self::kFirstTries > 0 && next_cd == 0 && num == 0) {
    num = Self::kFirstTries;
    next_cd = SafeAdd(now, Self::PLAY_CD);
    return crgEvent_DataChange.Invoke();
  }
  if (now < next_cd) return;

  // With 15000 seconds gone since next_cd, PLAY_CD 7200 and 3 of 6 tries left, due is 3 and all
  // are added. next_cd then moves on by 21600, which leaves 6600 seconds to wait, so time already
  // served is kept.
  const int64_t due = SafeSub(now, next_cd) / Self::PLAY_CD + 1;
  const int64_t added = std::min(due, int64_t{Self::MAX_NUM} - num);
  num = ClampToInt(num + added);
  next_cd = SafeAdd(next_cd, added * Self::PLAY_CD);
  crgEvent_DataChange.Invoke();
}

template <class Self, class TableRow>
const TableRow* TimedDungeon<Self, TableRow>::GetCrDg(int level, bool default_data) {
  const auto& rows = Self::kRows;
  if (winLv == 0) {
    const auto lowest = std::ranges::min_element(rows, {}, &Row::level);
    return lowest == rows.end() ? nullptr : *lowest;
  }
  // winLv + 1 limits the climb to one row: after a row ending at 20, a hero of level 50 gets the
  // row looked up for level 21.
  return rows.FindBand(std::min(level, SafeAdd(winLv, 1)), default_data);
}

template <class Self, class TableRow>
bool TimedDungeon<Self, TableRow>::IntoDungeon() {
  if (num <= 0) {
    MessageModel::Show("副本尚未刷新");
    return false;
  }
  const Row* row = GetCrDg(HeroMould::HeroLev(), true);
  if (!row || row->level <= 0) {
    MessageModel::Show("功能未开启");
    return false;
  }
  fought_ = row;
  MonMould::Ist().BattleZWBoss_MM(MakeBoss(Self::kMonsterType, row->diff));
  return true;
}

template <class Self, class TableRow>
void TimedDungeon<Self, TableRow>::Battle_Win() {
  if (num > 0) --num;
  // Cleared as it is read, so a win without an entry pays the row for the present level instead.
  if (const Row* row = std::exchange(fought_, nullptr)) {
    Climb(*row);
  } else {
    Get_Reward();
  }
  crgEvent_DataChange.Invoke();
}

template <class Self, class TableRow>
void TimedDungeon<Self, TableRow>::Get_Reward() {
  if (const Row* row = GetCrDg(HeroMould::HeroLev(), true)) Climb(*row);
}

template <class Self, class TableRow>
void TimedDungeon<Self, TableRow>::Climb(const Row& row) {
  winLv = row.end;
  Self::Pay(row);
}

// The member bodies are only in this source file, so each dungeon has to be instantiated here or
// it will not link.
template class TimedDungeon<PetBossMould, Base_pet_boss>;
template class TimedDungeon<XianHunBossMould, Base_xh_boss>;
template class TimedDungeon<ZWBossMould, Base_zw_boss>;
