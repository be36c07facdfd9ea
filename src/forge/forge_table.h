#pragma once

#include <array>
#include <cstdint>

#include "config/rows.h"
#include "core/event.h"
#include "core/singleton.h"

// The level of the forge table, which decides the qualities that making can roll. A new level is
// paid for in gems and arrives when its time has passed, also while the game is closed.
class CrateMould : public Singleton<CrateMould> {
 public:
  static constexpr int kAutoSellLevel = 5;
  // From here on the auto-sell filter also takes affixes and skills.
  static constexpr int kFineFilterLevel = 14;

  // A missing row is none, or with `default_data` one that makes only white items.
  static const Base_crateLv* GetCrDg(int id, bool default_data);
  // By quality, from white up.
  static std::array<int, 7> Weights(const Base_crateLv& row);
  // How many kinds of skill a red item can carry at that level: one at 15, and one more with each.
  static int SkillKinds(int level) { return level > 14 ? level - 14 : 0; }

  void Init();
  void OnTimer();
  void UpOk();
  // Pays for the next level and starts its wait.
  bool Up_Crate_Crate();
  // Ends a running upgrade at once.
  bool Up_Fast_Crate();

  bool IsUpgrading() const { return lv < upLv; }
  const Base_crateLv& CurrentRow() const { return *GetCrDg(lv, true); }
  const Base_crateLv* NextRow(bool default_data) const;

  int lv = 1;
  // The level being reached; `lv` while no upgrade runs.
  int upLv = 1;
  // Unix seconds at which the upgrade ends; 0 while none runs.
  int64_t upTime = 0;
  // An upgrade has started or ended.
  static inline EventType<> crgEvent_changeData;
};
