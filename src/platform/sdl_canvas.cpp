/*
 * Draws lists of quads with an SDL renderer, one region at a time, and keeps the textures that the
 * quads name by id. Upload turns a bitmap into a texture and hands out its id, DrawRegion picks
 * the quads that can show, and DrawQuad sets the clip, blending and tint for each. The textures
 * belong to the current renderer, so a change of renderer drops them all and they must be uploaded
 * again. The offscreen variant points the renderer at a surface in memory, which can then be saved
 * or copied.
 */
#include "platform/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include "engine/fatal_error.h"
#include "engine/numbers.h"

namespace {

// Beside and above the game in a window of another shape.
constexpr Color kBackdrop{0x0d, 0x10, 0x20};

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

void FillRect(SDL_Renderer* renderer, const PixelRect& rect, Color color) {
  const SDL_Rect area = ToSdl(rect);
  // DrawQuad leaves its own clip set on the renderer, which would cut this fill short.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &area);
}

}  // namespace

SdlCanvas::SdlCanvas() {
#ifdef __GLIBC__
  // Bitmaps come and go. Reusing their memory is far cheaper than having fresh pages faulted in.
  constexpr int kKept = 16 << 20;
  // 16 << 20 is 16 MiB. Blocks below that come from the heap instead of a mapping of their own,
  // and up to that much free memory at the heap's top is kept.
  mallopt(M_MMAP_THRESHOLD, kKept);
  mallopt(M_TRIM_THRESHOLD, kKept);
#endif
}

void SdlCanvas::UseRenderer(SDL_Renderer* renderer, PixelSize size) {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // Destroying a renderer frees its textures too, so the map just forgets the pointers.
  // lastTexture_ keeps counting, so an old id cannot come to mean a new texture.
  textures_.clear();
  renderer_ = renderer;
  size_ = size;
}

Bitmap SdlCanvas::RasterizeSvg(const std::string& svg, PixelSize size) {
  // The stream reads straight from the string without a copy, so it is closed before the caller's
  // text can go away.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Bitmap bitmap = TakeSurface(IMG_LoadSizedSVG_RW(source, size.width, size.height));
  SDL_RWclose(source);
  return bitmap;
}

TextureId SdlCanvas::Upload(const Bitmap& bitmap, bool opaque) {
  // These are the formats that the software renderer has fast paths for.
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  const auto [width, height] = bitmap.size;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  // SDL refuses a width or height of 0, so the division and the clamp below get sizes of at least
  // 1. Ids start at 1, which leaves 0 to mean failure.
  if (!texture) return 0;
  // In bands, so that a large picture needs no second buffer of its size.
  constexpr int kBandPixels = 1 << 16;
  // A picture of 540x960 gets 65536 / 540 = 121 rows to a band, so seven full bands and a last one
  // of 113 rows. One wider than 65536 pixels still gets a row at a time.
  const int rows = std::clamp(kBandPixels / width, 1, height);
  std::vector<Uint32> packed(static_cast<size_t>(rows) * static_cast<size_t>(width));
  for (int y = 0; y < height; y += rows) {
    const SDL_Rect band{0, y, width, std::min(rows, height - y)};
    const Color* first = &bitmap.At(0, y);
    std::transform(first, first + band.w * band.h, packed.begin(), [](Color pixel) {
      return Uint32{pixel.a} << 24 | Uint32{pixel.r} << 16 | Uint32{pixel.g} << 8 | pixel.b;
    });
    // The pitch is in bytes, four to a pixel.
    SDL_UpdateTexture(texture, &band, packed.data(), width * 4);
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[++lastTexture_] = texture;
  return lastTexture_;
}

void SdlCanvas::Release(TextureId texture) {
  // An id that is not in the map, such as one from an earlier renderer, is passed over.
  if (const auto entry = textures_.extract(texture)) SDL_DestroyTexture(entry.mapped());
}

void SdlCanvas::DrawRegion(std::span<const Quad> quads, const PixelRect& region) {
  // Nothing behind a quad that covers the whole region can show.
  const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                  [&](const Quad& quad) { return quad.solid.Contains(region); });
  if (cover == quads.rend()) {
    FillRect(renderer_, region, kBackdrop);
  } else {
    // Later quads lie on top, so the search ran from the back. If the seventh of ten quads covers
    // the region, the distance is 3 and last(4) keeps the seventh to the tenth.
    quads = quads.last(static_cast<size_t>(cover - quads.rbegin()) + 1);
  }
  for (const Quad& quad : quads) {
    if (!quad.bounds.Intersect(region).IsEmpty()) DrawQuad(quad, region);
  }
}

void SdlCanvas::DrawQuad(const Quad& quad, const PixelRect& region) {
  const auto found = textures_.find(quad.texture);
  // A quad whose texture is not in the map is painted as a plain rectangle of its colour.
  if (found == textures_.end())
    return FillRect(renderer_, quad.bounds.Intersect(region), quad.color);

  SDL_Texture* texture = found->second;
  const SDL_Rect clip = ToSdl(quad.clip.Intersect(region));
  SDL_RenderSetClipRect(renderer_, &clip);
  // Blending is left out when the part of the quad within this region lies wholly in its solid
  // area.
  const bool opaque = quad.solid.Contains(quad.bounds.Intersect(region));
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
  SDL_SetTextureAlphaMod(texture, quad.color.a);

  const SDL_Rect source = ToSdl(quad.source);
  // SDL wants the top left corner: a centre of 100 and a size of 50 start at 75. The null pivot
  // further down turns the quad about the target's middle.
  const SDL_Rect target{RoundToInt(quad.centre.x - quad.size.x / 2),
                        RoundToInt(quad.centre.y - quad.size.y / 2), RoundToInt(quad.size.x),
                        RoundToInt(quad.size.y)};
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, texture, &source, &target, quad.degrees, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

OffscreenCanvas::OffscreenCanvas(PixelSize size)
    : surface_(
          SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)) {
  if (!surface_) throw FatalError("There is no memory for a screen of that size.");
  UseRenderer(SDL_CreateSoftwareRenderer(surface_), size);
}

OffscreenCanvas::~OffscreenCanvas() {
  // The renderer draws into the surface, so it goes first. The base class does not destroy it by
  // itself.
  UseRenderer(nullptr, {});
  SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(std::span<const Quad> quads, std::span<const PixelRect> damage) {
  for (const PixelRect& region : damage) DrawRegion(quads, region);
  // SDL may queue drawing commands. SavePng and Snapshot read the surface directly, so the pixels
  // have to be there by the time Draw returns.
  SDL_RenderFlush(renderer_);
}

bool OffscreenCanvas::SavePng(const std::string& file) const {
  return IMG_SavePNG(surface_, file.c_str()) == 0;
}

// TakeSurface frees what it is given, hence the duplicate.
Bitmap OffscreenCanvas::Snapshot() const { return TakeSurface(SDL_DuplicateSurface(surface_)); }
