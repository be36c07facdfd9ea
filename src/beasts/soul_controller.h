/*
 * Holds the beast soul window and its path, for callers to open.
 */
#pragma once

#include "core/controller.h"

class XianHunView;

class XianHunContler : public BaseContrl<XianHunContler> {
 public:
  void OpenCrateGwin();

 private:
  CachedWindow<XianHunView> window_{"UI/XianHun/XianHunView"};
};
