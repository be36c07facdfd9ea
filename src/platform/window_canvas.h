#pragma once

#include <optional>

#include "platform/sdl_canvas.h"

struct SDL_Window;

// The game's window. With a graphics card every changed frame is drawn whole; without one, only
// what changed is drawn and sent to the screen.
class WindowCanvas : public SdlCanvas {
 public:
  // Without a size, the largest 9:16 that suits the desktop. Throws FatalError without a display.
  WindowCanvas(const char* title, std::optional<PixelSize> size);
  ~WindowCanvas() override;

  void Draw(std::span<const Quad> quads, std::span<const PixelRect> damage) override;
  void SetIcon(Bitmap icon);
  // Call when the window's size has changed. The textures may be lost.
  void FitToWindow();
  bool IsAccelerated() const override { return accelerated_; }

  // Between the window's coordinates and canvas units.
  Vec2 ToCanvas(int x, int y) const;
  PixelRect ToWindow(const Rect& rect) const;

 private:
  Vec2 WindowSize() const;

  SDL_Window* window_ = nullptr;
  bool accelerated_ = false;
};
