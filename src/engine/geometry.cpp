/*
 * Does the arithmetic of rectangles and transforms, for canvas units and for pixels, without any
 * shared state. Rectangles that do not meet intersect in one of negative size, which IsEmpty
 * reports.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Rect Rect::Around(Vec2 centre, Vec2 size) {
  // A mirrored node has a negative scale and so a negative size; the rectangle needs the plain
  // extent.
  const Vec2 extent{std::abs(size.x), std::abs(size.y)};
  return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= left && point.x <= left + width && point.y >= bottom &&
         point.y <= bottom + height;
}

Rect Rect::Intersect(const Rect& other) const {
  // For 0 to 10 and 15 to 20 this gives a left of 15 and a width of 10 - 15 = -5, which is empty.
  const float x = std::max(left, other.left);
  const float y = std::max(bottom, other.bottom);
  return {x, y, std::min(left + width, other.left + other.width) - x,
          std::min(bottom + height, other.bottom + other.height) - y};
}

Vec2 Transform::Apply(Vec2 point) const {
  const Vec2 scaled = point * scale;
  if (degrees == 0) return offset + scaled;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return offset + Vec2{scaled.x * cos - scaled.y * sin, scaled.x * sin + scaled.y * cos};
}

Transform Transform::Nest(const Transform& inner) const {
  // A flip of one axis reverses the sense of a turn: within a scale of (-1, 1), a child's 30
  // degrees count as -30. Two flips cancel out.
  const bool mirrored = (scale.x < 0) != (scale.y < 0);
  return {Apply(inner.offset), scale * inner.scale,
          degrees + (mirrored ? -inner.degrees : inner.degrees)};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  return {left, top, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // An empty rectangle must not stretch the union towards its position.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}
