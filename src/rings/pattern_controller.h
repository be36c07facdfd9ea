#pragma once

#include "core/controller.h"

class RingView;

class RingContler : public BaseContrl<RingContler> {
 public:
  // War patterns need nothing at the start of play.
  void Init() {}
  void OpenRingView();

 private:
  CachedWindow<RingView> ringView{"UI/Ring/RingView"};
};
