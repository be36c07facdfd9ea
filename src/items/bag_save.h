/*
 * Declares a stateless converter between the bag's list and JSON; whether ParseList and ParseVo
 * write or read depends on the argument's type.
 */
#pragma once

#include <vector>

#include "core/json.h"
#include "items/goods.h"

// The save section "Goods".
class GoodsSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();

  static Json ParseList(const std::vector<GoodsVo>& stacks);
  // Sorted by id.
  static std::vector<GoodsVo> ParseList(const Json& entries);
  static Json ParseVo(GoodsVo stack);
  static GoodsVo ParseVo(const Json& entry);
};
