#pragma once

#include <memory>
#include <vector>

#include "core/json.h"

class RingVo;

// The war patterns, in the save and in hero snapshots.
class RingSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();

  static Json ParseList(const std::vector<std::shared_ptr<RingVo>>& list);
  static std::vector<std::shared_ptr<RingVo>> ParseList(const Json& js);
};
