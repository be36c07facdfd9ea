#pragma once

#include "core/json.h"

// The forge table's level and its running upgrade.
class CrateSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

// The make level and the auto-sell choices.
class MakeSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};
