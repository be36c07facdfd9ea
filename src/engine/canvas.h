// The port that rasterises and draws.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/bitmap.h"
#include "engine/geometry.h"

// Never used twice; 0 is no texture.
using TextureId = uint64_t;

// A texture, or without one a flat colour, at a place on the screen.
struct Quad {
  bool operator==(const Quad&) const = default;

  TextureId texture = 0;
  PixelRect source;
  // The centre and the size, in pixels.
  Vec2 centre;
  Vec2 size;
  // Clockwise, about the centre.
  float degrees = 0;
  bool flipX = false;
  bool flipY = false;
  Color color;
  PixelRect clip;
  // The pixels that it can touch.
  PixelRect bounds;
  // The pixels in which it hides what lies behind it; it may know of none.
  PixelRect solid;
};

struct GlyphBitmap {
  // White, with the shape in the alpha.
  Bitmap bitmap;
  // The pen's place within the bitmap.
  int left = 0;
  int baseline = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual PixelSize Size() const = 0;
  // Whether a graphics card draws, for which turning and stretching cost nothing.
  virtual bool IsAccelerated() const = 0;

  virtual Bitmap RasterizeSvg(const std::string& svg, PixelSize size) = 0;
  // With an outline, the shape is that many pixels fatter all round.
  virtual GlyphBitmap RasterizeGlyph(char32_t code, int fontPixels, int outlinePixels) = 0;
  // How far the pen moves, in font sizes.
  virtual float Advance(char32_t code) = 0;

  virtual TextureId Upload(const Bitmap& bitmap, bool opaque) = 0;
  virtual void Release(TextureId texture) = 0;
  // Shows the quads, back to front. Outside `damage` they are as they were the last time.
  virtual void Draw(std::span<const Quad> quads, std::span<const PixelRect> damage) = 0;
};
