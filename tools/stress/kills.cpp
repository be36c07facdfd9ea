#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>

#include "platform/disk_files.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stress/child.h"
#include "stress/dice.h"
#include "stress/runs.h"
#include "stress/sandbox.h"

namespace {

using Nanoseconds = std::chrono::nanoseconds;

// Every save holds one gem more than the one before, which tells them apart.
struct Ledger {
  std::atomic<int> lastGoodSave;
  std::atomic<bool> isWriting;
};

void KillSelfAfter(Nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  // A delay of 0 would disarm the timer.
  const auto [seconds, rest] = std::div(delay.count() + 1, int64_t{1'000'000'000});
  const itimerspec when{{}, {seconds, rest}};
  Require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
              timer_settime(timer, 0, &when, nullptr) == 0,
          "No timer can be set.");
}

// The files as the real program writes them, with the kill aimed at the write itself: building the
// text takes much longer, and touches no file.
class DoomedFiles : public DiskFiles {
 public:
  DoomedFiles(const std::string& folder, Ledger& ledger)
      : DiskFiles(folder, Flush::kToDisk), ledger_(ledger) {}

  // The kill comes that share of a write's time after the next write has begun.
  void Doom(float share) { share_ = share; }

  bool WriteData(const std::string& name, std::string_view bytes) override {
    ledger_.isWriting = true;
    if (share_) KillSelfAfter(duration_cast<Nanoseconds>(lastWrite_ * *std::exchange(share_, {})));
    const auto start = std::chrono::steady_clock::now();
    const bool written = DiskFiles::WriteData(name, bytes);
    lastWrite_ = std::chrono::steady_clock::now() - start;
    ledger_.isWriting = false;
    return written;
  }

 private:
  Ledger& ledger_;
  std::optional<float> share_;
  std::chrono::duration<float> lastWrite_{};
};

// The kill may have come between the end of a write and its entry in the ledger.
void LoadLastGoodSave(Ledger& ledger) {
  const FileContent file = SaveDataModel::RealTxtFile(SaveDataModel::game_file);
  Require(SaveDataModel::Ist().ReadGame(file.bytes), "The save does not load.");
  const int gems = GameMould::Ist().gem.Num();
  Require(gems == ledger.lastGoodSave || gems == ledger.lastGoodSave + 1,
          "The save is not the last good one.");
  ledger.lastGoodSave = gems;
}

bool SaveNext(Ledger& ledger) {
  GameMould::Ist().gem.SetNum(ledger.lastGoodSave + 1);
  const bool saved = SaveDataModel::Ist().SaveGame() > 0;
  if (saved) ++ledger.lastGoodSave;
  return saved;
}

void FailHalfWay(Ledger& ledger, Dice& dice) {
  const std::string before = SaveDataModel::RealTxtFile(SaveDataModel::game_file).bytes;
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const auto room = static_cast<rlim_t>(dice.Below(static_cast<int>(before.size())));
  const rlimit tight{room, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = SaveNext(ledger);
  setrlimit(RLIMIT_FSIZE, &usual);
  Require(!saved, "A write that failed was reported as done.");
  Require(SaveDataModel::RealTxtFile(SaveDataModel::game_file).bytes == before,
          "A write that failed has changed the save.");
}

void SaveUntilKilled(DoomedFiles& files, Ledger& ledger, uint64_t seed) {
  Dice dice(seed);
  LoadLastGoodSave(ledger);
  Require(SaveNext(ledger), "The game cannot save after a kill.");
  FailHalfWay(ledger, dice);
  Require(SaveNext(ledger), "The game cannot save after a failed write.");
  // Squared, because most of a write is the wait for the disk at its end.
  const float moment = dice.Float(0, 1.1F);
  files.Doom(moment * moment);
  while (SaveNext(ledger)) continue;
}

}  // namespace

void RunKills(int kills, uint64_t seed) {
  // The driver's own files hold the lock of the first folder, and do not flush.
  const Sandbox sandbox;
  const Sandbox saves;
  Driver game(sandbox.setup);
  AwaitStartButton(game);

  const Shared<Ledger> ledger;
  const std::string sample = SampleSave("late_game");
  saves.PutSave(sample);
  ledger->lastGoodSave = Json::Parse(sample)["Player"]["gem"].AsInt();
  DoomedFiles files(saves.folder, *ledger);
  Files* const driversFiles = std::exchange(Ports::files, &files);

  Dice dice(seed);
  int duringWrite = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    const uint64_t childSeed = dice.NewSeed();
    const int status = RunInChild([&] { SaveUntilKilled(files, *ledger, childSeed); });
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            fmt::format("Round {0} failed; the save is in {1}.", kill, saves.folder.string()));
    if (ledger->isWriting.exchange(false)) ++duringWrite;
  }
  LoadLastGoodSave(*ledger);
  Ports::files = driversFiles;
  fmt::print("kills: seed {0}, {1} kills ({2} inside the write) and {1} failed writes\n", seed,
             kills, duringWrite);
}
