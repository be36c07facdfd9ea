#pragma once

#include "core/json.h"

// The section "Task": the open tasks and their progress.
class TaskSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};
