#pragma once

#include "engine/engine.h"
#include "engine/node.h"

// Shrinks the scene on a screen that is taller than 16:9, so that its whole width shows.
inline void FitToScreen(Node& mask) {
  const auto width = static_cast<float>(Engine::ScreenSize().width);
  const auto height = static_cast<float>(Engine::ScreenSize().height);
  const float scale = height / width > 1.7777778F ? width * 16 / 9 / height : 1;
  mask.SetScale({scale, scale});
}
