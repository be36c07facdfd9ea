/*
 * Draws from a 64-bit Mersenne Twister and fits the results to a range by hand, because the
 * standard fixes that engine's output but not what its distributions make of it.
 */
#pragma once

#include <random>

#include "engine/ports.h"

// The same seed gives the same draws with any standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : bits_(seed) {}

  int Int(int min, int max) override {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // max itself is not drawn: 3 and 7 have a span of 4 and give 3 to 6.
    return static_cast<int>(min + static_cast<int64_t>(bits_() % span));
  }

  float Float(float min, float max) override {
    if (!(max > min)) return min;
    constexpr uint64_t kSteps = (1 << 24) - 1;
    // The low 24 bits give a share from 0 to 1 with both ends included, so unlike Int this can
    // return max.
    const double share = static_cast<double>(bits_() & kSteps) / kSteps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
  }

 private:
  std::mt19937_64 bits_;
};
