#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "driver/driver.h"

// A data folder of a run's own, with the agreement accepted. A finding leaves it behind.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // An empty text leads to a new game.
  void PutSave(std::string_view text) const;

  std::filesystem::path folder;
  // A silent game in this folder, on a small screen.
  Driver::Setup setup;
};

// The text of "late_game" or "mid_game" in tools/saves.
std::string SampleSave(std::string_view name);

void AwaitStartButton(Driver& game);
// Presses the start button. False when the save is refused.
bool StartPlay(Driver& game);
// A warning or an error in the log is a finding.
void RequireCleanLog(Driver& game);
