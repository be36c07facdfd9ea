#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspection.h"
#include "engine/ports.h"
#include "platform/options.h"

class Renderer;
struct Bitmap;

// What the game did to the machine around it.
struct Observations {
  bool quit = false;
  std::string clipboard;
  std::vector<std::string> links;
  // The latest sounds, and the music that is playing.
  std::deque<std::string> sounds;
  std::string music;
  bool musicMuted = false;
  bool soundsMuted = false;
  // The latest lines of the log, and of those the warnings and errors.
  std::deque<std::string> log;
  std::deque<std::string> problems;
};

// The whole game without a display, on a simulated clock, with real files and real HTTP. The game's
// state is process-wide, so a process can make only one.
class Driver {
 public:
  static constexpr float kFrame = 1.0F / 30;

  struct Setup {
    Options options;
    uint64_t seed = 1;
    // 2026-12-26 10:00:00 in UTC+8.
    int64_t clock = 1798250400;
    bool printsLog = true;
  };

  // Runs the first scene until it shows its panel or has led on to the main scene.
  explicit Driver(const Setup& setup);
  ~Driver();

  void Frame(float seconds = kFrame);
  void Wait(double seconds);
  // Pauses, moves the clocks on and resumes.
  void Away(double seconds);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Taps the nth control with that handler; false when no such control can be reached.
  bool TryPress(std::string_view handler, int nth = 0);
  // False when no input field has the keyboard.
  bool Type(std::string_view text);
  // Brings the screen up to date, as the real loop does after each frame.
  Renderer& Draw();
  Bitmap Screen() const;
  bool Shot(const std::string& file);

  // The next integer or float draws give these values instead of random ones.
  void ForceRolls(const std::vector<int>& rolls);
  void ForceFloatRolls(const std::vector<float>& rolls);
  Observations& Seen();

 private:
  struct Machine;
  std::unique_ptr<Machine> machine_;
};
