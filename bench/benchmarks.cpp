// What the game costs in a late game at 540 × 960, drawn in software. The cases share one game and
// so its caches; run one alone (--benchmark_filter) to see a window opened first of all.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "driver/driver.h"
#include "engine/fatal_error.h"
#include "platform/disk_files.h"
#include "save/save_file.h"
#include "save/seal.h"

namespace {

// Points at the Driver that lives on main's stack, so it is valid only while main runs the cases.
Driver* game = nullptr;

// Finds the control by handler name, so the cases hold no screen positions. It throws when nothing
// matches, because a tap on an empty spot would give a plausible but meaningless time.
Vec2 PlaceOf(const std::string& handler) {
  for (const ShownControl& control : ReachableControls()) {
    if (control.handler == handler) return control.rect.Centre();
  }
  throw FatalError(handler + " cannot be reached");
}

void Press(const std::string& handler) { game->Tap(PlaceOf(handler)); }

// The cases share one game, so those that need the bare main window call this first, whichever
// case ran before.
void CloseWindows() {
  for (const ShownControl& control : ReachableControls()) {
    if (control.handler.ends_with("::CloseView")) game->TryPress(control.handler);
  }
}

// Also serves as the timed loop of EquipmentWindowFrame, which only prepares the screen before
// calling it.
void BattleFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto frame : state) {
    game->Frame();
    game->Draw();
  }
}
// The fixed count makes each run cover the same number of frames, where the library would
// otherwise pick a count by elapsed time.
BENCHMARK(BattleFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

// Continuous making keeps the equipment window open, with its twelve glows.
void EquipmentWindowFrame(benchmark::State& state) {
  // The library starts its clock at the loop in BattleFrame, so these taps are not measured.
  CloseWindows();
  Press("MainWin::OpenSubView(2)");
  Press("MainWin::OnClickEquipView");
  BattleFrame(state);
}

void PlayWithoutDrawing(benchmark::State& state) {
  for ([[maybe_unused]] auto second : state) game->Wait(1);
  // Each iteration plays one second, so iterations divided by measured seconds is the speed-up:
  // 3600 iterations in 36 seconds show as 100.
  state.counters["times_real_time"] = {static_cast<double>(state.iterations()),
                                       benchmark::Counter::kIsRate};
}
BENCHMARK(PlayWithoutDrawing)->Iterations(3600)->Unit(benchmark::kMillisecond);

void BuildAndSealTheSave(benchmark::State& state) {
  // DoNotOptimize makes the result count as used, so the compiler cannot drop the work.
  for ([[maybe_unused]] auto save : state)
    benchmark::DoNotOptimize(Seal(SaveDataModel::Ist().GameData()));
}
BENCHMARK(BuildAndSealTheSave)->Unit(benchmark::kMillisecond);

void FirstOpening(benchmark::State& state, int tab, const std::string& handler) {
  CloseWindows();
  Press("MainWin::OpenSubView(" + std::to_string(tab) + ")");
  // Draws the tab once before timing, so that its own first drawing is not charged to the window.
  game->Draw();
  const Vec2 button = PlaceOf(handler);
  for ([[maybe_unused]] auto once : state) {
    game->Tap(button);
    game->Draw();
  }
}

// Tabs are numbered from 1 in the order of the rows: PetView, in the third, runs as OpenSubView(3)
// and then OnClickPetView.
void RegisterFirstOpenings() {
  const std::vector<std::vector<std::string>> buttonsOfTab = {
      {"UpCrate", "GemCrate", "TaskView", "OnlineGiftView"},
      {"EquipView", "StrenView", "RefineView", "RingView", "GoodsView"},
      {"PetView", "PetBagView", "XianHunView", "PetEquipView", "FramView", "FramDunView"},
      {"SignView", "Travel2View", "Pk", "BossView", "PetBossView", "XianHunBossView"}};
  int tab = 0;
  for (const auto& buttons : buttonsOfTab) {
    ++tab;
    for (const std::string& button : buttons) {
      // One iteration only, since a second one would find the caches already filled.
      benchmark::RegisterBenchmark(("FirstOpening/" + button).c_str(), FirstOpening, tab,
                                   "MainWin::OnClick" + button)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string folder = std::filesystem::temp_directory_path() / "lingguang-bench-XXXXXX";
  // mkdtemp writes the real name over the X's in place, which is why the path is a mutable string.
  if (!mkdtemp(folder.data())) return 1;
  copy_file(AssetFolder() / "../tools/saves/late_game.json",
            std::filesystem::path(folder) / SaveDataModel::game_file);

  Driver driver(
      {.options = {.dataFolder = folder, .size = PixelSize{540, 960}}, .printsLog = false});
  game = &driver;
  Press("StartScene::OnClickYes");
  game->Wait(2);
  Press("LoginView::OnLoginServer");
  CloseWindows();

  RegisterFirstOpenings();
  // Cases run in the order they were registered. This one opens the equipment window, so it must
  // come after FirstOpening/EquipView, which has to find that window unopened.
  benchmark::RegisterBenchmark("EquipmentWindowFrame", EquipmentWindowFrame)
      ->Iterations(1800)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(folder);
}
