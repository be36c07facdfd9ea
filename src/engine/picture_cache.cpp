/*
 * Looks each picture up by key and makes it only when it is absent: rasterise, trim, upload,
 * remember. A lookup stamps the entry with the current frame, and EndFrame drops the longest
 * unused by these stamps. Replayed quads do not look their pictures up, so dropping takes two
 * frames: the first ends by moving the generation on, the second has to ask for what it shows, and
 * then the idle ones go.
 */
#include "engine/picture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/numbers.h"
#include "engine/ports.h"
#include "engine/sprites.h"

namespace {

// The cache holds about as many pixels as this many screens.
constexpr size_t kScreensKept = 9;

// Must give the same in Store and in Drop, so a stored picture may not change. The bookkeeping
// makes empty pictures count as well.
size_t Cost(const Picture& picture) {
  constexpr size_t kBookkeeping = 400;
  const size_t pixels = static_cast<size_t>(picture.part.Area()) + picture.pixels.pixels.size();
  return pixels * sizeof(Color) + kBookkeeping;
}

// Tries all of the bitmap, and then what lies within the rounded rim of a panel.
PixelRect FindSolidPart(const Bitmap& bitmap) {
  const int rim = Ports::canvas->Size().height / 64;
  for (const int inset : {0, rim}) {
    const PixelRect part{inset, inset, bitmap.size.width - 2 * inset,
                         bitmap.size.height - 2 * inset};
    if (!part.IsEmpty() && bitmap.IsOpaque(part)) return part;
  }
  return {};
}

}  // namespace

size_t PictureCache::Hash::operator()(const Key& key) const {
  // The kind is left out: keys that differ only in it share a hash and are told apart by ==.
  size_t hash = key.source;
  for (const int value : {key.pixels.width, key.pixels.height, key.variant}) {
    hash = hash * 1000003 + static_cast<size_t>(value);
  }
  return hash;
}

const Picture& PictureCache::OfSprite(const Sprite& sprite, PixelSize pixels, float scale,
                                      bool grey) {
  // A sliced sprite also depends on the scale, not just on its size in pixels. Doubling leaves the
  // lowest bit for grey: scale 1.5 in grey gives 96 * 2 + 1 = 193.
  const int variant = (sprite.slice ? RoundToInt(scale * 64) * 2 : 0) + (grey ? 1 : 0);
  const Key key{Kind::kSprite, reinterpret_cast<uintptr_t>(&sprite), pixels, variant};
  if (const Picture* known = Find(key)) return *known;
  Bitmap bitmap = sprite.Rasterize(pixels, scale);
  if (grey) bitmap.MakeGrey();
  return Store(key, std::move(bitmap), 0, 0);
}

const Picture& PictureCache::OfGlyph(char32_t code, int fontPixels, int outlinePixels) {
  const Key key{Kind::kGlyph, code, {fontPixels, outlinePixels}};
  if (const Picture* known = Find(key)) return *known;
  GlyphBitmap glyph = Ports::canvas->RasterizeGlyph(code, fontPixels, outlinePixels);
  return Store(key, std::move(glyph.bitmap), glyph.left, glyph.baseline);
}

const Picture& PictureCache::OfPose(const Picture& picture, PixelSize target, int degrees) {
  const Key key{Kind::kPose, picture.texture, target, degrees % 360};
  if (const Picture* known = Find(key)) return *known;
  Bitmap posed = picture.pixels.Posed(target, static_cast<float>(degrees));
  // The posed bitmap and the upright target share their centre. If 40 by 20 comes back as 20 by
  // 40, left is -10 and top is 10, so an untrimmed part starts at (10, -10).
  const int left = (posed.size.width - std::abs(target.width)) / 2;
  const int top = (posed.size.height - std::abs(target.height)) / 2;
  return Store(key, std::move(posed), left, top);
}

const Picture* PictureCache::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.picture;
}

const Picture& PictureCache::Store(const Key& key, Bitmap bitmap, int originX, int originY) {
  Picture picture;
  // A picture with nothing visible is stored too, with texture 0, so that it is not rasterised
  // again.
  if (PixelRect part = bitmap.VisiblePart(); !part.IsEmpty()) {
    // A clear pixel all round keeps the edges smooth when the picture is turned.
    part = PixelRect{part.x - 1, part.y - 1, part.width + 2, part.height + 2}.Intersect(
        {0, 0, bitmap.size.width, bitmap.size.height});
    // A copy is not worth making for a thin margin.
    const PixelRect whole{0, 0, bitmap.size.width, bitmap.size.height};
    if (part.Area() > whole.Area() / 10 * 9) part = whole;
    if (part != whole) bitmap = bitmap.Crop(part);
    picture.solid = FindSolidPart(bitmap);
    picture.texture = Ports::canvas->Upload(bitmap, picture.solid.Area() == part.Area());
    picture.part = {part.x - originX, part.y - originY, part.width, part.height};
    const bool small = std::max(part.width, part.height) < Ports::canvas->Size().height / 4;
    if (key.kind == Kind::kSprite && small && !Ports::canvas->IsAccelerated()) {
      picture.pixels = std::move(bitmap);
    }
  }
  bytes_ += Cost(picture);
  // References to stored pictures outlive later insertions, as unordered_map guarantees. The key
  // must be absent, or the earlier texture and its bytes would stay counted but unreachable.
  return (entries_[key] = {std::move(picture), frame_}).picture;
}

void PictureCache::Drop(const Picture& picture) {
  if (picture.texture != 0) Ports::canvas->Release(picture.texture);
  bytes_ -= Cost(picture);
}

// Spares what this frame used, even if more than `bytes` then remains.
void PictureCache::DropIdleDownTo(size_t bytes) {
  std::vector<std::pair<uint64_t, Key>> idle;
  for (const auto& [key, entry] : entries_) {
    if (entry.lastUsed != frame_) idle.emplace_back(entry.lastUsed, key);
  }
  std::sort(idle.begin(), idle.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto oldest = idle.begin(); oldest != idle.end() && bytes_ > bytes; ++oldest) {
    Drop(entries_.extract(oldest->second).mapped().picture);
  }
}

void PictureCache::EndFrame(PixelSize screen) {
  const size_t bound =
      kScreensKept * sizeof(Color) * static_cast<size_t>(screen.width * screen.height);
  // Going well under the bound keeps this from running every frame.
  if (takingStock_) DropIdleDownTo(bound / 8 * 7);
  takingStock_ = bytes_ > bound;
  if (takingStock_) ++generation_;
  ++frame_;
}

void PictureCache::Clear() {
  for (const auto& [key, entry] : entries_) Drop(entry.picture);
  entries_.clear();
  // Recordings still name the released textures, so they must not be replayed.
  ++generation_;
}
