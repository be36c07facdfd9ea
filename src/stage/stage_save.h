#pragma once

#include "core/json.h"

// The stage and the time of the last income.
class MonSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

// The end of the income buff.
class StatusSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};
