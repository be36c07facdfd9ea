// Drawings by name. docs/art.md describes the files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bitmap.h"

class Attributes;
struct Element;

using Palette = std::map<std::string, std::string, std::less<>>;

struct Lettering {
  std::string text;
  float font = 0;
  Color top;
  Color bottom;
};

struct Sprite {
  // A drawing of `shapes` on the sheet that `svg` is the root of, in the palette's colours.
  static Sprite FromSvg(const Element& svg, std::string_view shapes, const Palette& palette);
  // `scale` is pixels per unit, which the borders of a sliced sprite keep.
  Bitmap Rasterize(PixelSize pixels, float scale) const;

  std::string name;
  Vec2 size;
  std::string shapes;
  std::optional<Insets> slice;
  std::optional<Lettering> lettering;
};

// A sprite lives as long as the process. None for an unknown name.
const Sprite* FindSprite(const std::string& name);
// The same, but an unknown name is logged as an error. An empty name is none.
const Sprite* ExpectSprite(const std::string& name);
// The same, but an unknown name is a mistake in the template.
const Sprite* ReadSprite(Attributes& attributes, std::string_view attribute);
