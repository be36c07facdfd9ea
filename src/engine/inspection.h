// What a player would see on the screen and could tap, for tools and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

struct ShownText {
  std::string text;
  Rect rect;
};

struct ShownControl {
  std::string handler;
  std::string label;
  Rect rect;
  bool enabled = true;
};

// In drawing order, without those that are scrolled out of sight.
std::vector<ShownText> ShownTexts();
// Every control that a tap at its centre would reach, in drawing order.
std::vector<ShownControl> ReachableControls();
