/*
 * Opens the typeface and turns single characters into bitmaps and widths. One font object serves
 * both jobs, and Select switches its size and outline before each use. Widths are fractions of an
 * em and are remembered by character, while bitmaps are rendered afresh on each call.
 */
#include "platform/sdl_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "engine/fatal_error.h"
#include "engine/ports.h"

namespace {

// Advances are measured at this size, so that text wraps the same in every window.
constexpr int kMeasuringSize = 1000;

// These all fill the same square, one em wide, which spares asking the font about each.
bool IsIdeograph(char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; }

TTF_Font* OpenFont() {
  if (const std::string& chosen = Setting("font_file"); !chosen.empty()) {
    // A chosen file that cannot be opened gives null without a try at the folders below, and the
    // constructor then throws.
    return TTF_OpenFont(chosen.c_str(), kMeasuringSize);
  }
  constexpr long kSimplifiedChinese = 2;
  for (const std::string folder : {"opentype/noto", "noto-cjk", "google-noto-sans-cjk-fonts"}) {
    const std::string file = "/usr/share/fonts/" + folder + "/NotoSansCJK-Bold.ttc";
    if (TTF_Font* font = TTF_OpenFontIndex(file.c_str(), kMeasuringSize, kSimplifiedChinese))
      return font;
  }
  return nullptr;
}

}  // namespace

Bitmap TakeSurface(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap({surface->w, surface->h});
  // The rows of the bitmap are packed at four bytes a pixel, whatever padding the surface's pitch
  // has.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
  SDL_FreeSurface(surface);
  return bitmap;
}

SdlFont::SdlFont() {
  if (TTF_Init() == 0) font_ = OpenFont();
  if (!font_) {
    throw FatalError(
        "The font is missing; install fonts-noto-cjk, or name a font in the setting font_file.");
  }
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
}

SdlFont::~SdlFont() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

void SdlFont::Select(int fontPixels, int outlinePixels) {
  // A change of size or outline makes the library drop its cached glyphs, so settings that already
  // hold are left alone.
  if (TTF_GetFontOutline(font_) != outlinePixels) TTF_SetFontOutline(font_, outlinePixels);
  if (fontPixels_ != fontPixels) TTF_SetFontSize(font_, fontPixels_ = fontPixels);
}

GlyphBitmap SdlFont::Rasterize(char32_t code, int fontPixels, int outlinePixels) {
  int left = 0;
  int top = 0;
  if (!IsIdeograph(code)) {
    // Measured without the outline, which the sums below add themselves.
    Select(fontPixels, 0);
    TTF_GlyphMetrics32(font_, code, &left, nullptr, nullptr, &top, nullptr);
  }
  Select(fontPixels, outlinePixels);
  // The library counts the outline into the ascent twice.
  const int baseline = std::max(TTF_FontAscent(font_) - 2 * outlinePixels, top);
  // A glyph that reaches left of its starting point shifts the offset: with left at -3 and an
  // outline of 2 it is 5 rather than 2.
  return {TakeSurface(TTF_RenderGlyph32_Blended(font_, code, {255, 255, 255, 255})),
          outlinePixels - std::min(left, 0), outlinePixels + baseline};
}

float SdlFont::Advance(char32_t code) {
  if (IsIdeograph(code)) return 1;
  const auto [place, isNew] = advances_.try_emplace(code);
  if (isNew) {
    Select(kMeasuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 556 at size 1000 becomes 0.556 em, which callers can scale to any size.
    place->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return place->second;
}
