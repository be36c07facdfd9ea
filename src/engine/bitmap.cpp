/*
 * Stretches, turns, crops, tests and paints bitmaps pixel by pixel. Crop, StretchMiddle and Posed
 * return a new bitmap and leave the source alone, while Stamp paints in place. StretchMiddle
 * copies whole source pixels chosen by StretchAxis; Posed walks the pixels of its result and has
 * Sample blend a colour for each. At checks no bounds, so the loops must keep their coordinates
 * within size.
 */
#include "engine/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/numbers.h"

namespace {

// For each of `target` pixels along an axis, the one of `source` that it shows.
std::vector<int> StretchAxis(int source, int target, float firstBorder, float lastBorder) {
  const int room = std::min(source, target);
  // The first border is served before the last, which gets only the room that is left, so the two
  // cannot overlap in a small target.
  const int first = std::min(RoundToInt(firstBorder), room);
  const int last = std::min(RoundToInt(lastBorder), room - first);
  const int middle = std::max(target - first - last, 1);
  std::vector<int> picks;
  for (int i = 0; i < target; ++i) {
    int pick = i;
    if (i >= target - last) {
      pick = source - (target - i);
    } else if (i >= first) {
      // Scales the centre of each middle pixel to the source. With source 10, target 20 and
      // borders of 3, the 14 middle pixels share source pixels 3 to 6: i = 3 gives 3 + 4 / 28 = 3,
      // and i = 16 gives 3 + 108 / 28 = 6.
      pick = first + (2 * (i - first) + 1) * (source - first - last) / (2 * middle);
    }
    // When first takes up the whole source, the middle formula yields source itself, one past the
    // end.
    picks.push_back(std::min(pick, source - 1));
  }
  return picks;
}

uint8_t Mix(uint8_t from, uint8_t to, int share, int whole) {
  return static_cast<uint8_t>(from + (to - from) * share / whole);
}

Color Mix(Color from, Color to, int share, int whole) {
  return {Mix(from.r, to.r, share, whole), Mix(from.g, to.g, share, whole),
          Mix(from.b, to.b, share, whole), Mix(from.a, to.a, share, whole)};
}

// The colour between four pixels; x and y are in 256ths of a pixel. Outside the bitmap is clear.
Color Sample(const Bitmap& bitmap, int x, int y) {
  // The shift rounds down for negative values too, and the mask gives the rest: x = -64 is column
  // -1 plus 192, so column 0 weighs 192 of 256.
  const int left = x >> 8;
  const int top = y >> 8;
  const std::array across = {256 - (x & 255), x & 255};
  const std::array down = {256 - (y & 255), y & 255};
  std::array<uint32_t, 4> sum{};
  for (int row = std::max(top, 0); row < std::min(top + 2, bitmap.size.height); ++row) {
    for (int column = std::max(left, 0); column < std::min(left + 2, bitmap.size.width); ++column) {
      const Color pixel = bitmap.At(column, row);
      // Weighting by alpha keeps the colour of clear pixels out of the mean. The largest sum,
      // 65536 * 255 * 255, is 4261478400 and still fits 32 unsigned bits.
      const auto weight = static_cast<uint32_t>(across[column > left] * down[row > top]) * pixel.a;
      sum = {sum[0] + pixel.r * weight, sum[1] + pixel.g * weight, sum[2] + pixel.b * weight,
             sum[3] + weight};
    }
  }
  if (sum[3] == 0) return {0, 0, 0, 0};
  const float share = 1 / static_cast<float>(sum[3]);
  const auto mean = [&](size_t channel) {
    return static_cast<uint8_t>(static_cast<float>(sum[channel]) * share + 0.25F);
  };
  // The position weights of four pixels add up to 65536, so the shift divides by all of them, and
  // places outside the bitmap thin the edge.
  return {mean(0), mean(1), mean(2), static_cast<uint8_t>(sum[3] >> 16)};
}

Vec2 ToVec2(PixelSize size) {
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

// An empty part counts as opaque.
bool Bitmap::IsOpaque(const PixelRect& part) const {
  for (int y = part.y; y < part.y + part.height; ++y) {
    const Color* row = &At(part.x, y);
    if (std::any_of(row, row + part.width, [](Color pixel) { return pixel.a < 255; })) return false;
  }
  return true;
}

PixelRect Bitmap::VisiblePart() const {
  PixelRect part;
  for (int y = 0; y < size.height; ++y) {
    int left = 0;
    int right = size.width;
    while (left < right && At(left, y).a == 0) ++left;
    while (left < right && At(right - 1, y).a == 0) --right;
    // A row with nothing visible ends with left and right both at size.width, and so adds a width
    // of 0.
    part = part.Union({left, y, right - left, 1});
  }
  return part;
}

Bitmap Bitmap::Crop(const PixelRect& part) const {
  Bitmap cropped({part.width, part.height});
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&At(part.x, part.y + y), part.width, &cropped.At(0, y));
  }
  return cropped;
}

Bitmap Bitmap::StretchMiddle(PixelSize target, const Insets& borders) const {
  Bitmap stretched(target);
  if (pixels.empty()) return stretched;
  const std::vector<int> columns =
      StretchAxis(size.width, target.width, borders.left, borders.right);
  auto pixel = stretched.pixels.begin();
  for (const int y : StretchAxis(size.height, target.height, borders.top, borders.bottom)) {
    for (const int x : columns) *pixel++ = At(x, y);
  }
  return stretched;
}

Bitmap Bitmap::Posed(PixelSize target, float degrees) const {
  const Transform turn{{}, {1, 1}, degrees};
  const Vec2 width = turn.Apply({ToVec2(target).x, 0});
  const Vec2 height = turn.Apply({0, ToVec2(target).y});
  // The same margin on both sides keeps the centre where it was.
  const auto extent = [](float a, float b, int upright) {
    const int reach = CeilToInt(std::abs(a) + std::abs(b));
    // Adds a pixel when odd and even differ: a reach of 8 around a width of 5 becomes 9, which
    // leaves 2 on each side.
    return reach + ((reach ^ upright) & 1);
  };
  Bitmap posed({extent(width.x, height.x, target.width), extent(width.y, height.y, target.height)});

  // From a pixel of the result back to a place in this bitmap, in 256ths.
  const Transform back{{}, {1, 1}, -degrees};
  // A negative target makes these steps negative, and that does the mirroring.
  const Vec2 shrink = ToVec2(size) * Vec2{256 / ToVec2(target).x, 256 / ToVec2(target).y};
  const Vec2 right = back.Apply({1, 0}) * shrink;
  const Vec2 down = back.Apply({0, 1}) * shrink;
  const Vec2 half{0.5F, 0.5F};
  // Sample counts from pixel centres, hence the half taken off at the end. A width of 4 shown at 2
  // without a turn starts at -256 + 384 = 128, midway between columns 0 and 1.
  const Vec2 first =
      back.Apply(half - ToVec2(posed.size) * 0.5F) * shrink + (ToVec2(size) * 0.5F - half) * 256;
  for (int y = 0; y < posed.size.height; ++y) {
    Vec2 at = first + down * static_cast<float>(y);
    for (int x = 0; x < posed.size.width; ++x, at = at + right) {
      posed.At(x, y) = Sample(*this, Saturate<int>(at.x), Saturate<int>(at.y));
    }
  }
  return posed;
}

void Bitmap::MakeGrey() {
  for (Color& pixel : pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 3 + pixel.g * 6 + pixel.b) / 13);
  }
}

void Bitmap::Stamp(const Bitmap& shape, int x, int y, Color top, Color bottom, int from, int to) {
  const PixelRect area = PixelRect{x, y, shape.size.width, shape.size.height}.Intersect(
      {0, 0, size.width, size.height});
  // At least 1, since Mix divides by it.
  const int span = std::max(to - from, 1);
  for (int row = area.y; row < area.y + area.height; ++row) {
    // The rows from and to belong to this bitmap, not to the shape. Between 10 and 20, row 15
    // mixes 5 parts of 10; rows beyond either end take that end's colour.
    const Color paint = Mix(top, bottom, std::clamp(row - from, 0, span), span);
    for (int column = area.x; column < area.x + area.width; ++column) {
      Color& pixel = At(column, row);
      pixel = Mix(pixel, paint, shape.At(column - x, row - y).a, 255);
    }
  }
}
