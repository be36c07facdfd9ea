#include "engine/bitmap.h"

#include <algorithm>

#include "engine/numbers.h"

namespace {

// For each of `target` pixels along an axis, the one of `source` that it shows.
std::vector<int> StretchAxis(int source, int target, float firstBorder, float lastBorder) {
  const int room = std::min(source, target);
  const int first = std::min(RoundToInt(firstBorder), room);
  const int last = std::min(RoundToInt(lastBorder), room - first);
  std::vector<int> picks;
  for (int i = 0; i < target; ++i) {
    int pick = i;
    if (i >= target - last) {
      pick = source - (target - i);
    } else if (i >= first) {
      pick =
          first + (2 * (i - first) + 1) * (source - first - last) / (2 * (target - first - last));
    }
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

}  // namespace

bool Bitmap::IsOpaque() const {
  return std::all_of(pixels.begin(), pixels.end(), [](Color pixel) { return pixel.a >= 254; });
}

PixelRect Bitmap::VisiblePart() const {
  PixelRect part;
  for (int y = 0; y < size.height; ++y) {
    int left = 0;
    int right = size.width;
    while (left < right && At(left, y).a == 0) ++left;
    while (left < right && At(right - 1, y).a == 0) --right;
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

void Bitmap::MakeGrey() {
  for (Color& pixel : pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 3 + pixel.g * 6 + pixel.b) / 13);
  }
}

void Bitmap::Stamp(const Bitmap& shape, int x, int y, Color top, Color bottom, int from, int to) {
  const PixelRect area = PixelRect{x, y, shape.size.width, shape.size.height}.Intersect(
      {0, 0, size.width, size.height});
  const int span = std::max(to - from, 1);
  for (int row = area.y; row < area.y + area.height; ++row) {
    const Color paint = Mix(top, bottom, std::clamp(row - from, 0, span), span);
    for (int column = area.x; column < area.x + area.width; ++column) {
      Color& pixel = At(column, row);
      pixel = Mix(pixel, paint, shape.At(column - x, row - y).a, 255);
    }
  }
}
