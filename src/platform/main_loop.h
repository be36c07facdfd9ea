#pragma once

#include "engine/renderer.h"

class DesktopSystem;
class SdlAudio;
class WindowCanvas;
union SDL_Event;

// Hands the window's events to the engine, runs frames, and sleeps between them.
class MainLoop {
 public:
  MainLoop(WindowCanvas& window, SdlAudio& audio, DesktopSystem& system)
      : window_(window), audio_(audio), system_(system) {}

  // Returns when the game or the player quits.
  void Run();

 private:
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void SetPaused(bool paused);
  void FollowKeyboardFocus();

  WindowCanvas& window_;
  SdlAudio& audio_;
  DesktopSystem& system_;
  Renderer renderer_;
  Vec2 pointer_;
  double lastFrame_ = 0;
  bool paused_ = false;
};
