/*
 * Turns a tree of nodes into a flat list of quads in screen pixels. PaintNode adapts the pen to a
 * node and calls its Paint, which draws through the public methods here while that pen is in
 * force. Pictures are rasterised for the resting scale and fetched from the cache; Emit then
 * places them and applies turning, mirroring and the stretch that animation adds.
 */
#include "engine/painter.h"

#include <algorithm>
#include <climits>
#include <numbers>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/numbers.h"
#include "engine/picture_cache.h"
#include "engine/sprites.h"

namespace {

constexpr int kLargestPicture = 8192;

// Halves go up, so that neighbours which tile keep their distance.
int Snap(float pixels) {
  // The clamp keeps the difference of two snapped edges within int. 2.5 gives 3 and -2.5 gives -2;
  // the extra thousandth lifts a half that rounding has left just short.
  constexpr float kFarOffScreen = 1e6F;
  return FloorToInt(std::clamp(pixels, -kFarOffScreen, kFarOffScreen) + 0.501F);
}

// Forgives a hundredth, so that float noise adds no pixel: 64.004 gives 64, 64.3 gives 65.
int PicturePixels(float pixels) { return std::min(CeilToInt(pixels - 0.01F), kLargestPicture); }

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The upright box around a turned quad. 100 by 20 turned by 90 degrees reaches 13 across and 53
// down from the centre, margin included.
PixelRect BoundsOfTurned(const Quad& quad) {
  const float radians = quad.degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::abs(std::cos(radians));
  const float sin = std::abs(std::sin(radians));
  // The margin covers the renderer's own rounding.
  const Vec2 reach{(quad.size.x * cos + quad.size.y * sin) / 2 + 3,
                   (quad.size.x * sin + quad.size.y * cos) / 2 + 3};
  return {Snap(quad.centre.x - reach.x), Snap(quad.centre.y - reach.y), Snap(2 * reach.x),
          Snap(2 * reach.y)};
}

// Lays the quad over these pixels, before it is turned.
void Cover(Quad& quad, const PixelRect& upright) {
  quad.size = ToVec2(upright.width, upright.height);
  quad.centre = ToVec2(upright.x, upright.y) + quad.size * 0.5F;
  // Needs the quad's degrees and clip to be set already.
  quad.bounds = (quad.degrees == 0 ? upright : BoundsOfTurned(quad)).Intersect(quad.clip);
}

}  // namespace

void Painter::Pen::Apply(const Pose& pose) {
  transform = transform.Nest(pose.transform);
  alpha *= std::clamp(pose.alpha, 0.0F, 1.0F);
}

Painter::Painter(PixelSize screen, PictureCache& pictures, std::vector<Quad>& quads)
    : screen_(screen),
      screenScale_(static_cast<float>(screen.height) / Engine::kCanvasSize.y),
      pictures_(pictures),
      quads_(quads) {
  pen.clip = {0, 0, screen.width, screen.height};
}

void Painter::PaintNode(Node& node) {
  const Pen outer = pen;
  // The pose is nested inside the resting place. restScale leaves the pose out, and the clip comes
  // after both because ToPixels reads the transform.
  pen.Apply({node.LocalTransform(), node.Alpha()});
  pen.Apply(node.pose);
  pen.restScale = pen.restScale * node.Scale();
  if (node.clips) pen.clip = pen.clip.Intersect(ToPixels({}, node.box.size));
  if (pen.alpha > 0 && !pen.clip.IsEmpty()) node.Paint(*this);
  pen = outer;
}

bool Painter::Replay(const Recording& recording) {
  // A new recording has generation 0 and the cache starts at 1, so nothing is replayed before it
  // is recorded.
  if (recording.generation != pictures_.Generation() || recording.pen != pen) return false;
  quads_.insert(quads_.end(), recording.quads.begin(), recording.quads.end());
  return true;
}

void Painter::Record(Recording& recording, size_t firstQuad) const {
  recording.pen = pen;
  recording.generation = pictures_.Generation();
  recording.quads.assign(quads_.begin() + static_cast<std::ptrdiff_t>(firstQuad), quads_.end());
}

Vec2 Painter::ToPixels(Vec2 point) const {
  return ToVec2(screen_.width, screen_.height) * 0.5F +
         pen.transform.Apply(point) * Vec2{screenScale_, -screenScale_};
}

PixelRect Painter::ToPixels(Vec2 centre, Vec2 size) const {
  const Rect rect = Rect::Around(ToPixels(centre), size * pen.transform.scale * screenScale_);
  // Edges are snapped, not sizes, so that neighbours meet: 10.4 to 20.6 and 20.6 to 31 become 10
  // to 21 and 21 to 31. Pixels count downwards, so the smaller y is the top.
  const int left = Snap(rect.left);
  const int top = Snap(rect.bottom);
  return {left, top, Snap(rect.left + rect.width) - left, Snap(rect.bottom + rect.height) - top};
}

Vec2 Painter::PixelsPerUnit() const {
  return Vec2{std::abs(pen.restScale.x), std::abs(pen.restScale.y)} * screenScale_;
}

Color Painter::Shade(Color color) const {
  const auto times = [](uint8_t channel, float factor) {
    return factor == 1 ? channel : static_cast<uint8_t>(Snap(static_cast<float>(channel) * factor));
  };
  return {times(color.r, pen.brightness), times(color.g, pen.brightness),
          times(color.b, pen.brightness), times(color.a, pen.alpha)};
}

void Painter::Fill(Vec2 centre, Vec2 size, Color color) {
  Quad quad;
  quad.bounds = quad.clip = ToPixels(centre, size).Intersect(pen.clip);
  quad.color = Shade(color);
  if (quad.color.a == 255) quad.solid = quad.bounds;
  if (!quad.bounds.IsEmpty()) quads_.push_back(quad);
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 centre, Vec2 size, Color tint, float share) {
  const Vec2 scale = PixelsPerUnit();
  const PixelSize pixels{PicturePixels(size.x * scale.x), PicturePixels(size.y * scale.y)};
  // Written this way round, the test refuses a NaN share too.
  if (pixels.width <= 0 || pixels.height <= 0 || !(share > 0)) return;
  // What is scrolled out of sight is never rasterised.
  if (pen.transform.degrees == 0 && ToPixels(centre, size).Intersect(pen.clip).IsEmpty()) return;

  const Picture& picture = pictures_.OfSprite(sprite, pixels, scale.y, pen.grey);
  const Vec2 topLeft = centre + size * Vec2{-0.5F, 0.5F};
  const int shown = Snap(static_cast<float>(pixels.width) * std::min(share, 1.0F));
  if (shown == pixels.width || !sprite.slice) return Emit(picture, topLeft, tint, 0, shown);
  // A bar keeps its rounded end.
  const int cap = std::min(Snap(sprite.slice->right * scale.x), shown / 2);
  const Vec2 pulledIn{static_cast<float>(shown - pixels.width) / scale.x, 0};
  Emit(picture, topLeft, tint, 0, shown - cap);
  Emit(picture, topLeft + pulledIn, tint, pixels.width - cap, pixels.width);
}

void Painter::DrawGlyph(char32_t code, Vec2 at, float font, float outline, Color color) {
  const float scale = PixelsPerUnit().y;
  const int fontPixels = std::min(Snap(font * scale), kLargestPicture);
  if (fontPixels <= 0 || ToPixels(at, Vec2{font, font} * 3).Intersect(pen.clip).IsEmpty()) return;
  const int outlinePixels = outline > 0 ? std::max(Snap(outline * scale), 1) : 0;
  if (pen.grey && outline == 0) color = {0xc8, 0xc8, 0xc8, color.a};
  // Glyph columns may lie left of the pen, so the range starts below zero. The short limits take
  // in such columns while their difference still fits an int.
  Emit(pictures_.OfGlyph(code, fontPixels, outlinePixels), at, color, SHRT_MIN, SHRT_MAX);
}

void Painter::Emit(const Picture& picture, Vec2 origin, Color color, int from, int to) {
  const PixelRect part =
      picture.part.Intersect({from, picture.part.y, to - from, picture.part.height});
  if (picture.texture == 0 || part.IsEmpty()) return;

  const Vec2 scale = PixelsPerUnit();
  const Vec2 extent = ToVec2(part.width, part.height);
  const Vec2 middle = ToVec2(part.x, part.y) + extent * 0.5F;
  // Both are 1 at rest, as the picture's pixels already contain the resting scale.
  const Vec2 stretch{std::abs(pen.transform.scale.x / pen.restScale.x),
                     std::abs(pen.transform.scale.y / pen.restScale.y)};
  const int width = Snap(extent.x * stretch.x);
  const int height = Snap(extent.y * stretch.y);

  Quad quad;
  quad.texture = picture.texture;
  quad.source = {part.x - picture.part.x, 0, part.width, part.height};
  quad.centre = ToPixels(origin + Vec2{middle.x / scale.x, -middle.y / scale.y});
  quad.size = ToVec2(width, height);
  // Steps too fine to see would only cause redrawing.
  quad.degrees = -std::round(pen.transform.degrees);
  quad.flipX = pen.transform.scale.x < 0;
  quad.flipY = pen.transform.scale.y < 0;
  quad.color = Shade(color);
  quad.clip = pen.clip;

  // On whole pixels a picture stays sharp.
  const PixelRect upright{Snap(quad.centre.x - quad.size.x / 2),
                          Snap(quad.centre.y - quad.size.y / 2), width, height};
  if (upright.IsEmpty() || quad.color.a == 0) return;
  Cover(quad, upright);

  const PixelSize target{quad.flipX ? -width : width, quad.flipY ? -height : height};
  const bool posed = quad.degrees != 0 || target != PixelSize{part.width, part.height};
  // Takes a picture that is already turned and stretched, if the whole of it is drawn and its
  // pixels were kept. A cut bar leaves its angle and flips to the canvas.
  if (posed && part == picture.part && !picture.pixels.pixels.empty() && !quad.bounds.IsEmpty()) {
    const Picture& pose = pictures_.OfPose(picture, target, RoundToInt(quad.degrees));
    const auto [x, y, poseWidth, poseHeight] = pose.part;
    quad = {.texture = pose.texture,
            .source = {0, 0, poseWidth, poseHeight},
            .color = quad.color,
            .clip = pen.clip};
    Cover(quad, {upright.x + x, upright.y + y, poseWidth, poseHeight});
  }
  // Gives the renderer an opaque area that can hide other quads. The solid part is counted within
  // the texture, so a quad cut from column 85 moves it 85 to the left.
  if (!posed && quad.color.a == 255 && !picture.solid.IsEmpty()) {
    const auto [x, y, solidWidth, solidHeight] = picture.solid;
    quad.solid = quad.bounds.Intersect(
        {upright.x + x - quad.source.x, upright.y + y, solidWidth, solidHeight});
  }
  if (!quad.bounds.IsEmpty()) quads_.push_back(quad);
}
