#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stress/sandbox.h"

// One way into the game for outside data. It starts with the game on the login screen.
class Target {
 public:
  virtual ~Target() = default;
  // Sound inputs for the fuzzer to start from.
  virtual std::vector<std::string> Seeds() const = 0;
  virtual void Run(std::string_view input) = 0;

 protected:
  Target();

  void StartLateGame();
  // Runs `play` in a child process, so that the next input finds the game as it was. The fuzzer
  // still learns what the child has covered.
  static void Isolated(const std::function<void()>& play);
  // The same input always makes the same choices.
  static uint64_t SeedOf(std::string_view input) { return std::hash<std::string_view>()(input); }
  // Whatever has come in, what the game then writes must load again.
  static void RequireSaveLoads();

  Sandbox sandbox_;
  Driver game_{sandbox_.setup};
};

std::unique_ptr<Target> MakeSaveTarget();
std::unique_ptr<Target> MakeSnapshotTarget();
std::unique_ptr<Target> MakeReplyTarget();
std::unique_ptr<Target> MakeTextTarget();
