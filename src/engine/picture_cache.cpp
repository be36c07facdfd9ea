#include "engine/picture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/numbers.h"
#include "engine/ports.h"
#include "engine/sprites.h"

namespace {

// The cache holds about as many pixels as this many screens.
constexpr size_t kScreensKept = 6;

size_t Cost(const Picture& picture) {
  constexpr size_t kBookkeeping = 400;
  return static_cast<size_t>(picture.part.Area()) * sizeof(Color) + kBookkeeping;
}

}  // namespace

size_t PictureCache::Hash::operator()(const Key& key) const {
  const auto pixels = static_cast<size_t>(key.pixels.width * 4099 + key.pixels.height);
  return std::hash<const Sprite*>()(key.sprite) ^ (pixels * 1000003 + key.variant) * 2654435761U;
}

const Picture& PictureCache::OfSprite(const Sprite& sprite, PixelSize pixels, float scale,
                                      bool grey) {
  const auto sliceScale = static_cast<uint32_t>(sprite.slice ? RoundToInt(scale * 64) : 0);
  const Key key{&sprite, pixels, sliceScale * 2 + (grey ? 1 : 0)};
  if (const Picture* known = Find(key)) return *known;
  Bitmap bitmap = sprite.Rasterize(pixels, scale);
  if (grey) bitmap.MakeGrey();
  return Store(key, bitmap, 0, 0);
}

const Picture& PictureCache::OfGlyph(char32_t code, int fontPixels, int outlinePixels) {
  const Key key{nullptr, {fontPixels, outlinePixels}, code};
  if (const Picture* known = Find(key)) return *known;
  const GlyphBitmap glyph = Ports::canvas->RasterizeGlyph(code, fontPixels, outlinePixels);
  return Store(key, glyph.bitmap, glyph.left, glyph.baseline);
}

const Picture* PictureCache::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.picture;
}

const Picture& PictureCache::Store(const Key& key, const Bitmap& bitmap, int originX, int originY) {
  Picture picture;
  if (PixelRect part = bitmap.VisiblePart(); !part.IsEmpty()) {
    // A clear pixel all round keeps the edges smooth when the picture is turned.
    part = PixelRect{part.x - 1, part.y - 1, part.width + 2, part.height + 2}.Intersect(
        {0, 0, bitmap.size.width, bitmap.size.height});
    const bool whole = PixelSize{part.width, part.height} == bitmap.size;
    picture.opaque = whole && bitmap.IsOpaque();
    picture.texture = whole ? Ports::canvas->Upload(bitmap, picture.opaque)
                            : Ports::canvas->Upload(bitmap.Crop(part), false);
    picture.part = {part.x - originX, part.y - originY, part.width, part.height};
  }
  bytes_ += Cost(picture);
  return (entries_[key] = {picture, frame_}).picture;
}

void PictureCache::Drop(const Picture& picture) {
  if (picture.texture != 0) Ports::canvas->Release(picture.texture);
  bytes_ -= Cost(picture);
}

void PictureCache::EndFrame(PixelSize screen) {
  const size_t bound =
      kScreensKept * sizeof(Color) * static_cast<size_t>(screen.width * screen.height);
  if (bytes_ > bound) {
    std::vector<std::pair<uint64_t, Key>> idle;
    for (const auto& [key, entry] : entries_) {
      if (entry.lastUsed != frame_) idle.emplace_back(entry.lastUsed, key);
    }
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Going well under the bound keeps this from running every frame.
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes_ > bound / 8 * 7; ++oldest) {
      Drop(entries_.extract(oldest->second).mapped().picture);
    }
  }
  ++frame_;
}

void PictureCache::Clear() {
  for (const auto& [key, entry] : entries_) Drop(entry.picture);
  entries_.clear();
}
