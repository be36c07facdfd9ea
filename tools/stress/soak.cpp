/*
 * Lets a late game make items and challenge bosses by itself for simulated hours, and measures
 * every ten seconds how much it holds. The first hour sets the mark: in each later hour, every
 * measure must come down at least once to the most it reached in the first. Growth that never goes
 * back is thus a finding, while passing peaks are not.
 */
#include <malloc.h>

#include <algorithm>
#include <array>

#include "core/event.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "forge/making.h"
#include "save/wallet.h"
#include "stress/navigation.h"
#include "stress/require.h"
#include "stress/runs.h"
#include "stress/sandbox.h"

// Linked in only with the address sanitizer, which keeps a heap of its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int kSecondsPerSample = 10;
constexpr int kSamplesPerHour = 3600 / kSecondsPerSample;

// Matched by position with what DrawAndMeasure returns, so the two must keep the same order.
constexpr std::array<std::string_view, 7> kMeasures = {
    "nodes", "updating", "delayed", "timers", "listeners", "picture KB", "heap KB"};
using Sizes = std::array<size_t, kMeasures.size()>;

size_t HeapBytes() {
  // A weak symbol that is not linked in has a null address, so this test tells whether the
  // sanitizer is there to ask.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = mallinfo2();
  // Bytes in use in the main heap, and those in blocks that were mapped on their own.
  return heap.uordblks + heap.hblkhd;
}

Sizes DrawAndMeasure(Driver& game) {
  // Drawn before anything is counted, so each sample includes what a frame leaves behind.
  const size_t pictures = game.Draw().CachedBytes();
  const Engine::Census census = Engine::TakeCensus();
  return {census.nodes,      census.updating, census.delayedCalls, TimerModel::CountTimers(),
          liveSubscriptions, pictures / 1024, HeapBytes() / 1024};
}

// Making stops for want of iron and at every item worth a look; the player sets it going again.
void KeepMaking(Driver& game) {
  // Twice the cost times ten seconds: at a cost of 5, each sample adds 100.
  GameMould::Ist().Add_Stone(MakeMould::Ist().CostStone_MM() * kSecondsPerSample * 2);
  if (MakeMould::Ist().isMaking) return;
  ReturnToMainScreen(game);
  // Neither press has to succeed. The next sample tries again, and PlayHour fails if making is
  // under way in too few of them.
  game.TryPress("MainWin::OpenSubView(1)");
  game.TryPress("CrateView::OnClickBtn");
}

// Toasts and effects come and go, so an hour has a least and a most of everything.
struct Hour {
  Sizes least;
  Sizes most{};
  int samplesMaking = 0;
};

Hour PlayHour(Driver& game) {
  Hour hour;
  // The highest value there is, so that the first sample replaces it; `most` starts from zero for
  // the same reason.
  hour.least.fill(SIZE_MAX);
  for (int sample = 0; sample < kSamplesPerHour; ++sample) {
    KeepMaking(game);
    if (MakeMould::Ist().isMaking) ++hour.samplesMaking;
    game.Wait(kSecondsPerSample);
    const Sizes sizes = DrawAndMeasure(game);
    for (size_t i = 0; i < sizes.size(); ++i) {
      hour.least[i] = std::min(hour.least[i], sizes[i]);
      hour.most[i] = std::max(hour.most[i], sizes[i]);
    }
  }
  RequireCleanLog(game);
  // Making must be under way in more than 180 of the 360 samples, or the hour would say little
  // about it.
  Require(hour.samplesMaking > kSamplesPerHour / 2, "The making does not go on.");
  return hour;
}

// Flushes after each hour, so that the lines already printed are not lost if a later finding
// aborts the process.
void Print(int number, const Hour& hour) {
  fmt::print("soak: hour {0:2}", number);
  for (size_t i = 0; i < kMeasures.size(); ++i) {
    fmt::print(", {0} {1}-{2}", kMeasures[i], hour.least[i], hour.most[i]);
  }
  fmt::print("\n");
  std::fflush(stdout);
}

}  // namespace

void RunSoak(int hours, uint64_t seed) {
  Sandbox sandbox;
  sandbox.setup.seed = seed;
  sandbox.PutSave(SampleSave("late_game"));
  Driver game(sandbox.setup);
  Require(StartPlay(game), "The save does not load.");
  MakeMould::Ist().isAutoMake = true;
  ReturnToMainScreen(game);
  Require(game.TryPress("MainWin::OnClickToggle"),
          "The bosses cannot be challenged automatically.");

  const Hour first = PlayHour(game);
  Print(1, first);
  for (int number = 2; number <= hours; ++number) {
    const Hour hour = PlayHour(game);
    Print(number, hour);
    for (size_t i = 0; i < kMeasures.size(); ++i) {
      // Compared with the first hour and not the one before, so slow growth adds up until it
      // shows. If the first hour had 200 to 260 nodes, one with 240 to 300 passes and one with 265
      // to 320 fails.
      Require(hour.least[i] <= first.most[i],
              fmt::format("{0}: never back at the size of the first hour.", kMeasures[i]));
    }
  }
}
