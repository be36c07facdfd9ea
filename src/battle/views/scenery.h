#pragma once

#include "core/view.h"

// One layer of the landscape: two tiles side by side, which pass by as the hero walks.
class SceneryLayer : public View {
 public:
  static constexpr float kTileWidth = 720;

  // `walked` is the whole way since the start of play.
  void ScrollTo(double walked);

 private:
  void BindView(Binder& bind) override { bind.Option("pace", pace); }

  // 1 is the ground; what is farther away moves less.
  float pace = 1;
};
