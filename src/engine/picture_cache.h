#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/canvas.h"

struct Sprite;

// A rasterised sprite or glyph, without its transparent edges.
struct Picture {
  // None when nothing of it is visible.
  TextureId texture = 0;
  // Where the texture lies: from the top left of a sprite, or from the pen of a glyph.
  PixelRect part;
  // A part of the texture that is opaque throughout, or none.
  PixelRect solid;
  // Kept for a small sprite when there is no graphics card, to make its poses from.
  Bitmap pixels;
};

// Rasterises each sprite and glyph once per pixel size, and drops the longest unused beyond a
// bound.
class PictureCache {
 public:
  const Picture& OfSprite(const Sprite& sprite, PixelSize pixels, float scale, bool grey);
  const Picture& OfGlyph(char32_t code, int fontPixels, int outlinePixels);
  // A picture that has kept its pixels, as Bitmap::Posed makes it; its part is seen from the top
  // left of the upright `target`. Clips repeat, so most frames turn nothing anew.
  const Picture& OfPose(const Picture& picture, PixelSize target, int degrees);
  // Call after drawing a frame. What that frame used stays.
  void EndFrame(PixelSize screen);
  void Clear();
  // Quads may be shown again without asking for their pictures until this changes.
  uint64_t Generation() const { return generation_; }
  size_t Bytes() const { return bytes_; }

 private:
  enum class Kind { kSprite, kGlyph, kPose };
  struct Key {
    bool operator==(const Key&) const = default;
    Kind kind = Kind::kSprite;
    // The sprite's address, the character, or the texture that is posed.
    uint64_t source = 0;
    // For a glyph: the font size and the outline.
    PixelSize pixels;
    // A sprite's scale and whether it is grey, or a pose's angle.
    int variant = 0;
  };
  struct Hash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    Picture picture;
    uint64_t lastUsed = 0;
  };

  const Picture* Find(const Key& key);
  const Picture& Store(const Key& key, Bitmap bitmap, int originX, int originY);
  void Drop(const Picture& picture);
  void DropIdleDownTo(size_t bytes);

  std::unordered_map<Key, Entry, Hash> entries_;
  uint64_t frame_ = 0;
  uint64_t generation_ = 1;
  // Whether this frame has to ask for every picture that it shows.
  bool takingStock_ = false;
  size_t bytes_ = 0;
};
