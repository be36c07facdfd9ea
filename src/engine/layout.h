// Sizes and places the nodes. docs/templates.md describes the attributes.
#pragma once

#include <limits>

#include "engine/geometry.h"

class Attributes;
class Node;

inline constexpr float kUnbounded = std::numeric_limits<float>::max();

struct Length {
  enum class Mode { kFit, kFill, kFixed };
  Mode mode = Mode::kFit;
  float units = 0;
};

enum class Flow { kFree, kRow, kColumn, kGrid };

// What a node asks of the layout, and what it was given.
struct Box {
  void Read(Attributes& attributes);

  Length width;
  Length height;
  Vec2 minSize;
  Vec2 maxSize{kUnbounded, kUnbounded};
  Insets margin;
  Insets padding;
  // From -1 (left, bottom) to 1 (right, top).
  Vec2 anchor;
  Vec2 align;
  Vec2 gap;
  Flow flow = Flow::kFree;
  int columns = 1;
  // Placed by its anchor even in a row, column or grid, and adds nothing to the parent's size.
  bool floats = false;
  // The children may be taller than the box, and start at its top.
  bool scrolls = false;

  Vec2 size;
  // The centre, seen from the parent's centre.
  Vec2 centre;
  float contentHeight = 0;
  bool stale = true;
  float measuredFor = -1;
  Vec2 measured;
};

// Lays out whatever has changed that the node's place depends on, and everything below it.
void UpdateLayout(Node& node);
