#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;

// Mono sound, with full scale at -1 and 1.
using Samples = std::vector<double>;

inline std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

}  // namespace synth
