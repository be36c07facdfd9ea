#pragma once

#include "engine/handle.h"

class Node;

// The shimmer over a fine item's cell. It is loaded on demand and kept while the quality stays.
class QualityGlow {
 public:
  // The name of a glow's template is `prefix` and the quality.
  explicit QualityGlow(const char* prefix = "UI/Effect/UI_") : prefix_(prefix) {}

  // Centred on `holder`. Only the qualities 4 to 7 have a glow: any other hides it.
  void Show(Node& holder, int color);
  void Hide();

 private:
  const char* prefix_;
  Handle<Node> effect_;
  int color_ = 0;
};
