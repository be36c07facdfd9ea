#pragma once

#include <span>
#include <vector>

#include "engine/picture_cache.h"

// Draws the scene, and of it only what has changed since the last time.
class Renderer {
 public:
  void Draw();
  // The screen has lost its picture.
  void RedrawAll() { shown_.clear(); }
  // The textures are gone, or of the wrong size.
  void DropPictures();
  size_t CachedBytes() const { return pictures_.Bytes(); }

 private:
  PictureCache pictures_;
  std::vector<Quad> shown_;
  std::vector<Quad> next_;
  PixelSize screen_;
};

// A few rectangles that cover every pixel in which the two pictures can differ.
std::vector<PixelRect> FindDamage(std::span<const Quad> before, std::span<const Quad> after);
