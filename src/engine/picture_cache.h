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
  bool opaque = false;
};

// Rasterises each sprite and glyph once per pixel size, and drops the longest unused beyond a
// bound.
class PictureCache {
 public:
  const Picture& OfSprite(const Sprite& sprite, PixelSize pixels, float scale, bool grey);
  const Picture& OfGlyph(char32_t code, int fontPixels, int outlinePixels);
  // Call after drawing a frame. What that frame used stays.
  void EndFrame(PixelSize screen);
  void Clear();
  size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    bool operator==(const Key&) const = default;
    const Sprite* sprite = nullptr;
    // For a glyph: the font size and the outline.
    PixelSize pixels;
    // The character, or for a sprite its scale and whether it is grey.
    uint32_t variant = 0;
  };
  struct Hash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    Picture picture;
    uint64_t lastUsed = 0;
  };

  const Picture* Find(const Key& key);
  const Picture& Store(const Key& key, const Bitmap& bitmap, int originX, int originY);
  void Drop(const Picture& picture);

  std::unordered_map<Key, Entry, Hash> entries_;
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
};
