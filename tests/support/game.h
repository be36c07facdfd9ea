// The game as a test plays it. Its state is process-wide, so every test case runs in a process of
// its own, and a test that restarts the game uses Installation::Run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "driver/driver.h"

class Game;

// A data folder of the test's own, with the agreement already accepted.
class Installation {
 public:
  Installation();
  ~Installation();

  // Runs the game in a child process and waits for it. What fails in there fails the test, but
  // nothing else comes back: pass values on through files.
  void Run(const std::function<void(Game&)>& play) const;

  std::string Read(const std::string& file) const;
  void Write(const std::string& file, std::string_view bytes) const;

  std::filesystem::path folder;
  // Overrides of settings.json.
  std::map<std::string, std::string> settings;
  // The seed, the size and the device clock of the next start.
  Driver::Setup setup;
};

// Starts in the main scene, on the login screen. Any warning or error in the log that the test has
// not claimed with TakeProblems fails it.
class Game : public Driver {
 public:
  // In a fresh installation.
  Game();
  explicit Game(const Installation& installation);
  ~Game();

  // Taps the nth control with that handler, and fails the test when none can be reached.
  void Press(std::string_view handler, int nth = 0);
  bool CanPress(std::string_view handler) const;
  // Whether some text on the screen contains this.
  testing::AssertionResult Shows(std::string_view text) const;
  // Whether such a toast is waiting or showing.
  testing::AssertionResult Toasted(std::string_view text) const;
  bool Logged(std::string_view text);
  // How many warnings and errors were logged since the last call.
  size_t TakeProblems();

 private:
  explicit Game(std::unique_ptr<Installation> own);

  std::unique_ptr<Installation> own_;
};
