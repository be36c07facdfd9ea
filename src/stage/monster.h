#pragma once

#include <array>

#include "config/rows.h"
#include "core/attribute_block.h"

// Whom a fight is against, which also says who hears its outcome.
enum class MON_TYPE {
  ordinary = 0,
  stageBoss = 3,
  warPatternBoss = 4,
  player = 5,
  spiritField = 6,
  petDungeon = 7,
  beastDungeon = 8,
};

// A monster. The inherited attributes are what it fights with.
struct MonVo : BasePro {
  // Sets the four base stats.
  void Config(int level);
  // Gives the three affixes of that stage's boss.
  void ConSp(int level);
  // Three different affix kinds, from the last three digits of the level.
  static std::array<int, 3> NewSp(int level);
  void AddSp(int kind, int value);

  Base_mon basic;
};

// A monster of that type with the full stats of that level.
MonVo MakeBoss(MON_TYPE type, int level);
