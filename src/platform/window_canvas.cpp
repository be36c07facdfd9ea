/*
 * Opens the game's window and draws in it, either with an accelerated renderer or in software on
 * the window's own surface. The constructor makes that choice once, and accelerated_ steers
 * FitToWindow and Draw from then on. The accelerated path redraws the whole window each time, the
 * software path just the damaged regions. The remaining methods convert between window
 * coordinates, which start at the top left, and the game's canvas, which has its origin in the
 * middle and y pointing up.
 */
#include "platform/window_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/numbers.h"

namespace {

void StartVideo() {
  // Otherwise SDL asks the X11 compositor to stand aside for the window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  // SDL falls back to a driver that shows nothing; only someone who asks for it wants that.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
  if (!started || blind) throw FatalError("There is no display; start the game from a desktop.");
}

// Without a card OpenGL is emulated, which costs far more than drawing only what changed.
bool WantsAcceleration() {
  // SDL_GetHint looks at the environment too, so a driver named there decides. Otherwise the
  // presence of a graphics device does.
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    return std::string_view(chosen) != "software";
  }
  std::error_code ignored;
  return std::ranges::any_of(
      std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
      [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

PixelSize SizeForDesktop() {
  // These values stand if SDL cannot tell the desktop's bounds.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  constexpr int kTitleBar = 64;
  // Keeps the window at 9:16. A usable area of 1920x1080 gives min(63, 213) = 63 and so 567x1008;
  // the floor of 20 gives 180x320 on a tiny desktop.
  const int step = std::max(std::min((desktop.h - kTitleBar) / 16, desktop.w / 9), 20);
  return {9 * step, 16 * step};
}

}  // namespace

WindowCanvas::WindowCanvas(const char* title, std::optional<PixelSize> size) {
  StartVideo();
  const bool wantsAcceleration = WantsAcceleration();
  if (!wantsAcceleration && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // Keeps SDL from putting a renderer of its own behind the window's surface. It has to be set
    // before FitToWindow first asks for that surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const auto [width, height] = size.value_or(SizeForDesktop());
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw FatalError(std::string("The window cannot be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 64, 64);
  // SDL starts with text input on where there is no screen keyboard.
  SDL_StopTextInput();

  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (wantsAcceleration) UseRenderer(SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED), {});
  // If no accelerated renderer could be made, this is false and FitToWindow falls back to
  // software.
  accelerated_ = renderer_ != nullptr;
  FitToWindow();
}

WindowCanvas::~WindowCanvas() {
  // The renderer goes before the window that it draws in.
  UseRenderer(nullptr, {});
  SDL_DestroyWindow(window_);
}

void WindowCanvas::FitToWindow() {
  if (accelerated_) {
    SDL_GetRendererOutputSize(renderer_, &size_.width, &size_.height);
    return;
  }
  // A resize makes the old window surface invalid, so the software renderer on it is destroyed
  // before a new surface is fetched. Its textures go too, while on the accelerated path they stay.
  UseRenderer(nullptr, {});
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) throw FatalError(std::string("The window cannot be drawn in: ") + SDL_GetError());
  UseRenderer(SDL_CreateSoftwareRenderer(surface), {surface->w, surface->h});
}

void WindowCanvas::Draw(std::span<const Quad> quads, std::span<const PixelRect> damage) {
  if (accelerated_) {
    // After a present the back buffer's contents are undefined, so the damage is ignored and
    // everything is drawn. The software surface keeps its pixels between frames.
    DrawRegion(quads, {0, 0, size_.width, size_.height});
    SDL_RenderPresent(renderer_);
    return;
  }
  std::vector<SDL_Rect> regions;
  for (const PixelRect& region : damage) {
    DrawRegion(quads, region);
    regions.push_back({region.x, region.y, region.width, region.height});
  }
  // Queued drawing has to reach the surface before its regions are copied to the window.
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurfaceRects(window_, regions.data(), static_cast<int>(regions.size()));
}

void WindowCanvas::SetIcon(Bitmap icon) {
  // The surface borrows the bitmap's pixels, which the by-value parameter keeps alive until SDL
  // has made its own copy for the icon.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 32,
                                         icon.size.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

Vec2 WindowCanvas::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // At least 1, since ToCanvas divides by the height.
  return {static_cast<float>(width), static_cast<float>(std::max(height, 1))};
}

Vec2 WindowCanvas::ToCanvas(int x, int y) const {
  const Vec2 window = WindowSize();
  // The height alone sets the scale, so a wider window shows more at the sides. In a 540x960
  // window the point (270, 0) becomes x 0 and y half of kCanvasSize.y.
  return Vec2{static_cast<float>(x) - window.x / 2, window.y / 2 - static_cast<float>(y)} *
         (Engine::kCanvasSize.y / window.y);
}

PixelRect WindowCanvas::ToWindow(const Rect& rect) const {
  const Vec2 window = WindowSize();
  const float scale = window.y / Engine::kCanvasSize.y;
  // The reverse of ToCanvas. The window's y runs down, so the top edge comes from bottom + height.
  return {RoundToInt(window.x / 2 + rect.left * scale),
          RoundToInt(window.y / 2 - (rect.bottom + rect.height) * scale),
          RoundToInt(rect.width * scale), RoundToInt(rect.height * scale)};
}
