#pragma once

#include <vector>

#include "engine/canvas.h"

class Node;
class PictureCache;
struct Picture;
struct Pose;
struct Recording;
struct Sprite;

// Turns nodes into quads. Places and sizes are in the units of the node that is being painted.
class Painter {
 public:
  // What a node hands down to its children. To change it for a while, keep a copy and put it back.
  struct Pen {
    bool operator==(const Pen&) const = default;
    void Apply(const Pose& pose);

    Transform transform;
    // The scale without any animation, which is what pictures are rasterised for.
    Vec2 restScale{1, 1};
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    PixelRect clip;
  };

  Painter(PixelSize screen, PictureCache& pictures, std::vector<Quad>& quads);

  void PaintNode(Node& node);
  void Fill(Vec2 centre, Vec2 size, Color color);
  // `share` is how much of it shows, from the left.
  void DrawSprite(const Sprite& sprite, Vec2 centre, Vec2 size, Color tint = {}, float share = 1);
  // `at` is the pen on the baseline.
  void DrawGlyph(char32_t code, Vec2 at, float font, float outline, Color color);

  // Runs `draw`, unless the recording holds what it drew with this very pen.
  template <class Draw>
  void DrawRecorded(Recording& recording, Draw draw) {
    if (Replay(recording)) return;
    const size_t first = quads_.size();
    draw();
    Record(recording, first);
  }

  Pen pen;

 private:
  bool Replay(const Recording& recording);
  void Record(Recording& recording, size_t firstQuad) const;
  Vec2 ToPixels(Vec2 point) const;
  PixelRect ToPixels(Vec2 centre, Vec2 size) const;
  Vec2 PixelsPerUnit() const;
  Color Shade(Color color) const;
  // Draws the columns `from` to `to` of a picture whose pixel (0, 0) lies at `origin`.
  void Emit(const Picture& picture, Vec2 origin, Color color, int from, int to);

  PixelSize screen_;
  float screenScale_;
  PictureCache& pictures_;
  std::vector<Quad>& quads_;
};

// The quads of something that is dear to work out and seldom changes.
struct Recording {
  Painter::Pen pen;
  uint64_t generation = 0;
  std::vector<Quad> quads;
};
