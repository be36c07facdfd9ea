#pragma once

#include "core/colors.h"
#include "engine/handle.h"

class Node;

// The shimmer over a fine item's cell. It is loaded on demand and kept while the quality stays.
class QualityGlow {
 public:
  // Qualities from `lowest` up glow. The name of a glow's template is `prefix` and the quality.
  explicit QualityGlow(COLOR_TYPE lowest, const char* prefix = "UI/Effect/UI_")
      : lowest_(lowest), prefix_(prefix) {}

  // Centred on `holder`. A quality that has no glow hides it.
  void Show(Node& holder, int color);
  void Hide();

 private:
  COLOR_TYPE lowest_;
  const char* prefix_;
  Handle<Node> effect_;
  int color_ = 0;
};
