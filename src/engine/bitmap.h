#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"

// Pixels in rows from the top, with straight alpha.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize extent, Color clear = {0, 0, 0, 0})
      : size(extent), pixels(static_cast<size_t>(extent.width * extent.height), clear) {}

  Color& At(int x, int y) { return pixels[Index(x, y)]; }
  const Color& At(int x, int y) const { return pixels[Index(x, y)]; }

  bool IsOpaque(const PixelRect& part) const;
  // The smallest part that holds everything visible.
  PixelRect VisiblePart() const;
  Bitmap Crop(const PixelRect& part) const;
  // Keeps the borders, given in pixels, and stretches what lies between them.
  Bitmap StretchMiddle(PixelSize target, const Insets& borders) const;
  // Stretched to `target`, which mirrors it where negative, then turned clockwise about its centre.
  Bitmap Posed(PixelSize target, float degrees) const;
  void MakeGrey();
  // Paints through the alpha of `shape`, shading from `top` at row `from` to `bottom` at row `to`.
  void Stamp(const Bitmap& shape, int x, int y, Color top, Color bottom, int from, int to);

  PixelSize size;
  std::vector<Color> pixels;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x);
  }
};
