#pragma once

#include <array>
#include <cstdint>

// The quality that `roll` falls on. The weights, given from quality 0 up, are summed from the best
// quality down; a roll beyond them all gives `lowest`.
inline int QualityOfRoll(int roll, const std::array<int, 7>& weights, int lowest) {
  int64_t sum = 0;
  for (int quality = 6; quality > lowest; --quality) {
    sum += weights[static_cast<size_t>(quality)];
    if (roll < sum) return quality;
  }
  return lowest;
}
