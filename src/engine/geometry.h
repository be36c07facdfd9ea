#pragma once

#include <cstdint>

// Canvas units: the origin is in the centre and y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Rect {
  float left = 0;
  float bottom = 0;
  float width = 0;
  float height = 0;

  static Rect Around(Vec2 centre, Vec2 size);
  Vec2 Centre() const { return {left + width / 2, bottom + height / 2}; }
  Vec2 Size() const { return {width, height}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const;
  Rect Intersect(const Rect& other) const;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Scales, then turns, then moves. It cannot shear, and neither can the renderer.
struct Transform {
  Vec2 offset;
  Vec2 scale{1, 1};
  float degrees = 0;

  bool operator==(const Transform&) const = default;
  Vec2 Apply(Vec2 point) const;
  // The transform of a child that is placed by `inner` within this one.
  Transform Nest(const Transform& inner) const;
};

// Pixels: the origin is at the top left and y grows downwards.
struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  int Area() const { return IsEmpty() ? 0 : width * height; }
  bool Contains(const PixelRect& other) const { return Intersect(other) == other; }
  PixelRect Intersect(const PixelRect& other) const;
  PixelRect Union(const PixelRect& other) const;
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  bool operator==(const Color&) const = default;
};
