// The three timed boss dungeons. They differ in a few numbers, their table and what a win pays.
#pragma once

#include <cstdint>

#include "config/tables.h"
#include "core/event.h"
#include "core/singleton.h"
#include "stage/monster.h"

// A stock of tries that refills on a clock, and a ladder of rows that is climbed one row per win.
template <class Self, class TableRow>
class TimedDungeon : public Singleton<Self> {
 public:
  using Row = TableRow;

  // Starts the clock.
  void Init();
  void OnTimer();

  // The row that a hero of that level fights next. Beyond the top of the ladder there is none, or a
  // blank one with `default_data`.
  static const Row* GetCrDg(int level, bool default_data);
  // Only a win spends the try.
  bool IntoDungeon();
  void Battle_Win();
  // Pays the current row without a fight.
  static void Get_Reward();

  // The `end` of the last row won; 0 before the first win.
  static inline int winLv = 0;
  // Tries left.
  static inline int num = 0;
  // Unix time of the next try; 0 until the clock has run.
  static inline int64_t next_cd = 0;
  static inline EventType<> crgEvent_DataChange;

 private:
  static void Climb(const Row& row);

  // Kept from the entry, because the hero may gain a level during the fight.
  const Row* fought_ = nullptr;
};

// Pays advancement pills and a pet.
class PetBossMould : public TimedDungeon<PetBossMould, Base_pet_boss> {
 public:
  static constexpr int MAX_NUM = 6;
  // Seconds per try.
  static constexpr int PLAY_CD = 7200;
  // What a new game starts with.
  static constexpr int kFirstTries = 2;
  static constexpr MON_TYPE kMonsterType = MON_TYPE::petDungeon;
  static constexpr const auto& kRows = ConfigData::petBossDic;

  static void Pay(const Row& row);
};

// Pays beast souls and beast pills.
class XianHunBossMould : public TimedDungeon<XianHunBossMould, Base_xh_boss> {
 public:
  static constexpr int MAX_NUM = 5;
  static constexpr int PLAY_CD = 10800;
  static constexpr int kFirstTries = 2;
  static constexpr MON_TYPE kMonsterType = MON_TYPE::beastDungeon;
  static constexpr const auto& kRows = ConfigData::xhBossDic;

  static void Pay(const Row& row);
};

// Pays war-pattern crystals and fragments.
class ZWBossMould : public TimedDungeon<ZWBossMould, Base_zw_boss> {
 public:
  static constexpr int MAX_NUM = 6;
  static constexpr int PLAY_CD = 7200;
  // None are handed out: a clock that has never run is so far behind that the stock fills.
  static constexpr int kFirstTries = 0;
  static constexpr MON_TYPE kMonsterType = MON_TYPE::warPatternBoss;
  static constexpr const auto& kRows = ConfigData::zwBossDic;

  static void Pay(const Row& row);

  bool IntoDungeon_ZW() { return IntoDungeon(); }
  void Battle_Win_ZW() { Battle_Win(); }
  static void Get_Reward_ZW() { Get_Reward(); }
};
