/*
 * Gives callers one way to open the bag while keeping its window private.
 */
#pragma once

#include "core/controller.h"

class GoodsView;

class BagController : public BaseContrl<BagController> {
 public:
  void OpenBagView();

 private:
  CachedWindow<GoodsView> bagView_{"UI/Goods/GoodsView"};
};
