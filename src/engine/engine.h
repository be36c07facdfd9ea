#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/geometry.h"

class Behaviour;
class Node;

// The scene and its frames.
class Engine {
 public:
  static constexpr Vec2 kCanvasSize{720, 1280};
  static constexpr float kLongestFrame = 1.0F / 3;

  // The template replaces the scene at the start of the next frame.
  static void LoadScene(std::string path);
  // Server replies, first frames, updates, delayed calls, and last the destructions.
  static void RunFrame(float seconds);
  static void SetPaused(bool paused);
  static void NotifyResize();

  // The step of the running frame, in seconds.
  static float FrameTime();
  // The sum of all frame steps: it stands still in the background.
  static double GameTime();
  static double RealTime();
  static PixelSize ScreenSize();

  static Node& Root();

  // What must not grow however long the game runs.
  struct Census {
    size_t nodes = 0;
    size_t updating = 0;
    size_t delayedCalls = 0;
  };
  static Census TakeCensus();

 private:
  friend class Behaviour;
  friend class Node;
  static void Schedule(Behaviour& behaviour);
  static void CallAfter(Behaviour& owner, float seconds, std::function<void()> call);
  static void CancelCalls(const Behaviour& owner);
  static bool HasCall(const Behaviour& owner);
  static void DestroyLater(Node& node);

  static void SwitchScene();
  static void RunUpdates();
  static void RunDestructions();
};
