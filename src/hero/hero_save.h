#pragma once

#include <memory>

#include "core/json.h"

struct HeroVo;

class HeroSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Check(const Json& js);
  static void Reset();

  // The hero object, which snapshots carry too. None and null stand for each other.
  static Json ParseVo(const std::shared_ptr<HeroVo>& hero);
  static std::shared_ptr<HeroVo> ParseVo(const Json& js);
};
