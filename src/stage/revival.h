#pragma once

#include <cstdint>

#include "core/singleton.h"

// What a death costs.
class ReliveMould : public Singleton<ReliveMould> {
 public:
  static int ReliveCost();
  // Takes the gold, as far as there is any, and returns how much that was.
  static int64_t TakeLoss();
};
