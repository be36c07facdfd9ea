#pragma once

#include <iterator>

#include "platform/seeded_random.h"

// A run's own choices, apart from the game's draws.
class Dice : public SeededRandom {
 public:
  using SeededRandom::SeededRandom;

  int Below(int limit) { return Int(0, limit); }
  bool OneIn(int times) { return Below(times) == 0; }
  uint64_t NewSeed() { return static_cast<uint64_t>(Below(1'000'000'000)); }

  // The choices must not be empty.
  template <class Choices>
  const auto& Pick(const Choices& choices) {
    return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
  }
};
