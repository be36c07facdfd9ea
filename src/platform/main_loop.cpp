/*
 * Turns SDL events into engine input and runs frames until the system is told to quit. Each round
 * handles the waiting events, then runs one engine frame, matches the input method to the focused
 * field, draws and sleeps. While paused, the loop blocks on the next event and runs no frames.
 * Window events steer this through the pause flag and the time of the last frame, which they share
 * with the loop.
 */
#include "platform/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platform/desktop_system.h"
#include "platform/sdl_audio.h"
#include "platform/window_canvas.h"

namespace {

std::string TakeSdlText(char* text) {
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void HandleTyping(const SDL_Event& event) {
  InputField* field = Input::Focused();
  // The extended event carries a text that the receiver must free, so it is taken even when no
  // field has the focus.
  if (event.type == SDL_TEXTEDITING_EXT) {
    const std::string composition = TakeSdlText(event.editExt.text);
    if (field) field->SetComposition(composition);
  }
  if (!field) return;
  if (event.type == SDL_TEXTINPUT) field->Insert(event.text.text);
  if (event.type == SDL_TEXTEDITING) field->SetComposition(event.edit.text);
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Keysym& key = event.key.keysym;
  if (key.sym == SDLK_BACKSPACE) field->EraseLast();
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0)
    field->Insert(TakeSdlText(SDL_GetClipboardText()));
}

}  // namespace

void MainLoop::Run() {
  // Without acceleration the loop aims for 30 frames a second instead of 60.
  const double framePeriod = window_.IsAccelerated() ? 1.0 / 60 : 1.0 / 30;
  lastFrame_ = Engine::RealTime();
  while (!system_.IsQuitting()) {
    SDL_Event event;
    // Waits without using the processor; the inner loop then handles whatever else has queued up.
    if (paused_ && SDL_WaitEvent(&event) != 0) HandleEvent(event);
    while (!system_.IsQuitting() && SDL_PollEvent(&event) != 0) HandleEvent(event);
    if (paused_ || system_.IsQuitting()) continue;

    const double now = Engine::RealTime();
    // exchange() gives the previous frame's time and stores this one: 10.016 after 10.000 makes a
    // step of 0.016 seconds.
    Engine::RunFrame(static_cast<float>(now - std::exchange(lastFrame_, now)));
    FollowKeyboardFocus();
    renderer_.Draw();
    // Sleeps only for what is left of the frame: after 5 ms of work at 60 frames a second, about
    // 11.7 ms. A frame that took too long leaves a negative time, and the next one starts at once.
    std::this_thread::sleep_for(
        std::chrono::duration<double>(now + framePeriod - Engine::RealTime()));
  }
}

// SDL reports a finger as the mouse too.
void MainLoop::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return system_.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event);
    case SDL_RENDER_DEVICE_RESET: return renderer_.DropPictures();
    case SDL_MOUSEMOTION:
      pointer_ = window_.ToCanvas(event.motion.x, event.motion.y);
      return Input::Move(pointer_);
    // Scrolls at the place where the pointer last moved or clicked.
    case SDL_MOUSEWHEEL: return Input::Wheel(pointer_, event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      pointer_ = window_.ToCanvas(event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? Input::Press(pointer_) : Input::Release(pointer_);
    default: return HandleTyping(event);
  }
}

void MainLoop::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    case SDL_WINDOWEVENT_EXPOSED: return renderer_.RedrawAll();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      renderer_.DropPictures();
      window_.FitToWindow();
      return Engine::NotifyResize();
    default: return;
  }
}

void MainLoop::SetPaused(bool paused) {
  // Several window events can report the same state, such as shown and then restored, so only a
  // real change goes further.
  if (paused == std::exchange(paused_, paused)) return;
  // Restarts the frame clock, or the first frame after a pause would get the whole pause as its
  // step.
  lastFrame_ = Engine::RealTime();
  audio_.SetPaused(paused);
  renderer_.RedrawAll();
  Engine::SetPaused(paused);
}

// The input method is on only while a field has the keyboard, and shows its choices beside it.
void MainLoop::FollowKeyboardFocus() {
  InputField* field = Input::Focused();
  // Goes on only when focus and SDL's text input disagree, so that input is not started or stopped
  // anew in each frame.
  if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!field) return SDL_StopTextInput();
  const PixelRect place = window_.ToWindow(field->CanvasRect());
  SDL_Rect rect{place.x, place.y, place.width, place.height};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}
