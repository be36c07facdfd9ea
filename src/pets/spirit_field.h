#pragma once

#include <cstdint>

#include "config/tables.h"
#include "core/event.h"
#include "core/singleton.h"

// The spirit field. It grows the herbs that buy pet levels, and counts them when it is looked at.
class FarmMould : public Singleton<FarmMould> {
 public:
  void Init() { Config(level); }
  void Config(int lv);
  // Starts production, once, when the hero may keep pets.
  void IsInit();

  // Counts what has grown into the store, and returns the store.
  int GetCurNum_FM();
  void AddProduce();
  void Reward_FM();
  int Max_store() const { return farm->lim; }
  int64_t SecondsUntilFull();

  // None at the top level.
  const Base_farm* NextRow() const;
  bool CheckMaxLv() const { return !NextRow(); }
  bool CanPayChallenge() const;
  bool IntoDungeon_FM();
  void Battle_Win();

  static const Base_farm* GetCrDg(int lv, bool default_data);

  int level = 1;
  // Unix seconds from which growth has not been counted; 0 before production starts.
  int64_t start_time = 0;
  // Herbs in the store.
  int pre_store = 0;
  const Base_farm* farm = &Table<int, Base_farm>::Blank();
  static inline EventType<> crgEvent_DataChange;
};

// The section "Fa" of the save.
class FarmSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};
