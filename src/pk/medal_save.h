#pragma once

#include <memory>

#include "core/json.h"

class MedalVo;

// The save section "Medal". Only the level is stored.
class MedalSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();

  // None gives none, both ways.
  static Json ParseVo(const std::shared_ptr<MedalVo>& medal);
  static std::shared_ptr<MedalVo> ParseVo(const Json& entry);
};
