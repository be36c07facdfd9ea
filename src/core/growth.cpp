/*
 * Turns levels into amounts along one exponential curve, which Exp scales by the level, PetExp
 * reads through Exp and RingExp uses directly, with a table or straight lines for low levels and
 * for MedalExp throughout.
 */
#include "core/growth.h"

#include <array>

#include "engine/numbers.h"

namespace {

// R to the power of lv. Prices depend on these very steps in single precision.
float Growth(int lv) {
  float chunks = 1;
  if (lv > 500) {
    const int count = lv / 500;
    chunks = PowFloat(GD::R500, static_cast<float>(count));
    lv %= 500;
  }
  if (lv > 25) {
    const int count = lv / 25;
    // Level 60 becomes R25 squared times R^10.
    chunks *= PowFloat(GD::R25, static_cast<float>(count));
    lv %= 25;
  }
  return chunks * PowFloat(GD::R, static_cast<float>(lv));
}

}  // namespace

int64_t GD::Exp(int lv) {
  static constexpr std::array<int, 9> kFirst = {100, 220, 360, 530, 850, 1250, 1750, 2340, 3030};
  if (lv >= 1 && lv <= 9) return kFirst[static_cast<size_t>(lv - 1)];
  const float exp = static_cast<float>(lv) * B * Growth(lv);
  if (lv < 300) return RoundToLong(exp);
  return RoundToInt(exp / static_cast<float>(LM)) * LM;
}

int64_t GD::RingExp(int lv) {
  if (lv <= 36) return 10 * int64_t{lv} + 40;
  return RoundToLong(Growth(lv - 36) * 400.0F);
}

int64_t GD::PetExp(int lv) {
  if (lv <= 99) return 3 * int64_t{lv} + 7;
  // Integer division drops the fraction before the doubling, so the result is even: level 100
  // gives 3840 * 300 / 3045 = 378, then 756.
  return 2 * (Exp(lv / 10) * (300 + lv % 10) / 3045);
}

int GD::MedalExp(int lv) {
  return ClampToInt(lv < 10 ? 10 * int64_t{lv} + 10 : 5 * int64_t{lv} + 55);
}
