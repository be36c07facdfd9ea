#pragma once

#include <string>

#include "engine/image.h"

// Shows the sprite `prefix` + `number`. A save or another player can name any number, so one
// without a picture shows that of `fallback` instead.
inline void SetNumberedSprite(Image& image, const std::string& prefix, int number,
                              int fallback = 0) {
  const std::string name = prefix + std::to_string(number);
  image.SetSprite(SpriteExists(name) ? name : prefix + std::to_string(fallback));
}
