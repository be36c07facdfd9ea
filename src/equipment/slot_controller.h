#pragma once

#include "core/controller.h"

// Opens the star-up and refine windows.
class ForgeContler : public BaseContrl<ForgeContler> {
 public:
  void NewGameData();
};
