#pragma once

#include "core/controller.h"

class RingContler : public BaseContrl<RingContler> {
 public:
  // War patterns need nothing at the start of play.
  void Init() {}
};
