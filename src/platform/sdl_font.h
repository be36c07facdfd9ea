#pragma once

#include <unordered_map>

#include "engine/canvas.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name
struct SDL_Surface;

// The game's one typeface: Noto Sans CJK SC Bold, or the file that the setting "font_file" names.
class SdlFont {
 public:
  // Throws FatalError when the font is missing.
  SdlFont();
  ~SdlFont();
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  GlyphBitmap Rasterize(char32_t code, int fontPixels, int outlinePixels);
  float Advance(char32_t code);

 private:
  void Select(int fontPixels, int outlinePixels);

  _TTF_Font* font_ = nullptr;
  int fontPixels_ = 0;
  std::unordered_map<char32_t, float> advances_;
};

// Copies the surface and frees it. None gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);
