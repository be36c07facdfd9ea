#pragma once

#include <unordered_map>

#include "engine/canvas.h"
#include "platform/sdl_font.h"

struct SDL_Renderer;
struct SDL_Texture;

// Draws with an SDL renderer. What is drawn on, and how it reaches the screen, is the subclass's.
class SdlCanvas : public Canvas {
 public:
  SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  PixelSize Size() const override { return size_; }
  Bitmap RasterizeSvg(const std::string& svg, PixelSize size) override;
  GlyphBitmap RasterizeGlyph(char32_t code, int fontPixels, int outlinePixels) override {
    return font_.Rasterize(code, fontPixels, outlinePixels);
  }
  float Advance(char32_t code) override { return font_.Advance(code); }
  TextureId Upload(const Bitmap& bitmap, bool opaque) override;
  void Release(TextureId texture) override;

 protected:
  // Takes over a new renderer, or none. The textures of the old one go with it.
  void UseRenderer(SDL_Renderer* renderer, PixelSize size);
  void DrawRegion(std::span<const Quad> quads, const PixelRect& region);

  SDL_Renderer* renderer_ = nullptr;
  PixelSize size_;

 private:
  void DrawQuad(const Quad& quad, const PixelRect& region);

  SdlFont font_;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId lastTexture_ = 0;
};

// Draws into memory; it needs no display.
class OffscreenCanvas : public SdlCanvas {
 public:
  explicit OffscreenCanvas(PixelSize size);
  ~OffscreenCanvas() override;

  void Draw(std::span<const Quad> quads, std::span<const PixelRect> damage) override;
  bool IsAccelerated() const override { return false; }
  bool SavePng(const std::string& file) const;
  Bitmap Snapshot() const;

 private:
  SDL_Surface* surface_;
};
