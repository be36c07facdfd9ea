#pragma once

#include "engine/node.h"

// Gives a tip the height of its content plus `surround`, the room for its head and foot.
inline void FitTip(Node& container, Node& content, float width = 440, float surround = 313) {
  constexpr float kTallestContent = 956;
  constexpr float kTallestTip = 1250;
  const float height = content.Size().y;
  container.SetSize({width, height > kTallestContent ? kTallestTip : height + surround});
}
