#include "stress/fuzz/target.h"

#include <cstring>

#include "save/save_file.h"
#include "stress/child.h"

// The linker marks both ends of the section in which the compiler counts what has run.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" uint8_t __start___sancov_cntrs[];
extern "C" uint8_t __stop___sancov_cntrs[];
// NOLINTEND(bugprone-reserved-identifier)

Target::Target() { AwaitStartButton(game_); }

void Target::StartLateGame() {
  sandbox_.PutSave(SampleSave("late_game"));
  Require(StartPlay(game_), "The sample save does not load.");
  game_.Wait(1);
  game_.Draw();
}

void Target::Isolated(const std::function<void()>& play) {
  const auto count = static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
  static const Shared<uint8_t> counters(count);
  const int status = RunInChild([&] {
    play();
    std::memcpy(&*counters, __start___sancov_cntrs, count);
  });
  Require(status == 0, "Play has failed on this input.");
  std::memcpy(__start___sancov_cntrs, &*counters, count);
}

void Target::RequireSaveLoads() {
  SaveDataModel& saves = SaveDataModel::Ist();
  // A ban is the one reason for which a sound save is refused.
  SaveDataModel::banTime = 0;
  Require(saves.ReadGame(saves.GameData()), "The game has written a save that it cannot load.");
}
