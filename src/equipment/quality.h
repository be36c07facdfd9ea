/*
 * Supplies the numbers from which item stats are computed, with bounds-checked lookups by quality.
 */
#pragma once

#include <array>

#include "core/singleton.h"

// What an item's quality is worth, and the constants of the stat formula.
class QuMMould : public Singleton<QuMMould> {
 public:
  // Added to the same base as the levels: quality 2 brings 5 points, as much as one level.
  static constexpr std::array<float, 7> CoRate = {0, 2.5F, 5, 7.5F, 10, 14, 18.5F};
  static constexpr std::array<float, 7> CoPrize = {1, 1.5F, 2, 3, 5, 7, 10};

  static constexpr float Base = 5;
  static constexpr float LvRate = 5;
  // The highest roll.
  static constexpr float Rand = 2;
  // Stat per point of base: one level's 5 points are worth 12.5 mhp before flooring.
  static constexpr float MHP = 2.5F;
  static constexpr float ATK = 0.5F;
  static constexpr float DEF = 0.15F;
  static constexpr float SPE = 0.1F;

  static constexpr float ColorRate(int color) { return EntryOrOne(CoRate, color); }
  static constexpr float ColorPrize(int color) { return EntryOrOne(CoPrize, color); }

 private:
  // Quality -1 or 7 yields 1 from either table.
  static constexpr float EntryOrOne(const std::array<float, 7>& table, int color) {
    const auto index = static_cast<size_t>(color);
    return index < table.size() ? table[index] : 1;
  }
};
