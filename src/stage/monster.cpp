/*
 * Turns a level into a monster's fighting numbers. Config sets the base stats from a linear base
 * and a factor that rises by bands; ConSp adds three affixes, whose kinds NewSp reads off the
 * digits of the level. MakeBoss stops at the base stats, so a caller that wants affixes must call
 * ConSp as well.
 */
#include "stage/monster.h"

#include <algorithm>

#include "core/attribute_text.h"
#include "engine/numbers.h"

namespace {

int StrengthFactor(int level) {
  struct Band {
    int lastLevel;
    int factor;
  };
  // The first match wins, so the bands must stay in ascending order. Ends are inclusive: 125 gives
  // 3, 126 gives 4.
  static constexpr Band kBands[] = {
      {125, 3},   {175, 4},   {325, 5},   {425, 7},   {625, 9},   {999, 11},  {1100, 12},
      {1200, 13}, {1300, 15}, {1500, 16}, {1750, 17}, {1999, 18}, {2999, 19}, {3000, 20},
      {3100, 21}, {3200, 22}, {3300, 23}, {3400, 24}, {3500, 25}, {3600, 26}, {3700, 27},
      {3800, 28}, {3900, 29}, {3999, 30}, {4999, 31},
  };
  for (const auto& [lastLevel, factor] : kBands) {
    if (level <= lastLevel) return factor;
  }
  return 27 + level / 1000;
}

}  // namespace

void MonVo::Config(int level) {
  const auto base = static_cast<float>(5 + 5 * int64_t{level});
  const auto factor = static_cast<float>(StrengthFactor(level));
  // Level 10 has base 55 and factor 3: 412 + 200 = 612 health, 82 + 20 = 102 attack, 24 defence
  // and 16 for `spe`.
  mhp = SafeAdd(FloorToInt(base * 2.5F * factor), 200);
  atk = SafeAdd(FloorToInt(base * 0.5F * factor), 20);
  def = FloorToInt(base * 0.15F * factor);
  spe = FloorToInt(base * 0.1F * factor);
}

void MonVo::ConSp(int level) {
  // Zero below level 25, then 100 more every 25 levels, up to 6000 from level 1500.
  const int value = std::min(level / 25, 60) * 100;
  for (const int kind : NewSp(level)) AddSp(kind, value);
}

std::array<int, 3> MonVo::NewSp(int level) {
  const auto next = [](int digit) { return (digit + 1) % 10; };
  const int hundreds = level / 100 % 10;
  int tens = level / 10 % 10;
  int units = level % 10;
  // One step is enough here, with a single digit to avoid; the units have two and need the loop.
  // Level 1100 has the digits 1, 0, 0: the units move past 0 and 1 to 2, which gives kinds 2, 1
  // and 3.
  if (tens == hundreds) tens = next(tens);
  while (units == hundreds || units == tens) units = next(units);
  return {hundreds + 1, tens + 1, units + 1};
}

void MonVo::AddSp(int kind, int value) {
  const bool known = kind >= 1 && kind <= std::ssize(kAffixLines);
  // An unknown kind lands on the first entry instead of indexing outside the table.
  this->*kAffixLines[known ? static_cast<size_t>(kind - 1) : 0].member = value;
}

MonVo MakeBoss(MON_TYPE type, int level) {
  MonVo boss;
  boss.basic.type = static_cast<int>(type);
  boss.Config(level);
  return boss;
}
