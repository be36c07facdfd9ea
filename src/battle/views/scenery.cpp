/*
 * Scrolls a layer by the way walked times its pace, modulo one tile: 1500 at pace 0.5 gives 30.
 */
#include "battle/views/scenery.h"

#include <cmath>

REGISTER_BEHAVIOUR(SceneryLayer);

void SceneryLayer::ScrollTo(double walked) {
  const auto passed = static_cast<float>(std::fmod(walked * pace, kTileWidth));
  gameObject().SetPosition({-passed, gameObject().Position().y});
}
