// Where a notice that floats over the screen hides nothing that the player reads or taps.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

class Node;

// The texts and controls that are in sight now, in canvas units, and the panels that hold them.
class ScreenContent {
 public:
  // Leaves out `notice` and the toasts beside it, and counts all that would be drawn over the
  // notice. What lies under a later panel, dimmed screen or tap catcher the size of the screen is
  // out of sight, except under the guide's veil, which only dims what the guide points at.
  explicit ScreenContent(const Node& notice);

  std::vector<Rect> rects;
  std::vector<Rect> panels;
};

// The centre nearest `home` of a box of that size that lies within `area` and keeps `gap` from
// everything taken. None when there is no such place.
std::optional<Vec2> ClearSpot(const std::vector<Rect>& taken, const Rect& area, Vec2 size,
                              Vec2 home, float gap);
