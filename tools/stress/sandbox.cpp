/*
 * Gives each run a temporary data folder and a Driver setup that points to it, and takes a new
 * Driver from the login screen into play. PutSave has to come before the start button is pressed,
 * for the game to load that save.
 */
#include "stress/sandbox.h"

#include <fstream>

#include "platform/disk_files.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stress/navigation.h"
#include "stress/require.h"

namespace {

constexpr std::string_view kStartButton = "LoginView::OnLoginServer";

}  // namespace

Sandbox::Sandbox() {
  std::string pattern = std::filesystem::temp_directory_path() / "lingguang-stress-XXXXXX";
  // mkdtemp writes the name it chose over the X's in `pattern`, so the folder is read from there
  // afterwards.
  Require(mkdtemp(pattern.data()) != nullptr, "No temporary folder can be made.");
  folder = pattern;
  std::ofstream(folder / "preferences.json") << R"({"UserAgreement":1})";
  setup.options.dataFolder = folder;
  setup.options.size = PixelSize{270, 480};
  setup.printsLog = false;
}

Sandbox::~Sandbox() {
  // Taking an error code keeps remove_all from throwing out of a destructor.
  std::error_code ignored;
  remove_all(folder, ignored);
}

void Sandbox::PutSave(std::string_view text) const {
  std::ofstream(folder / SaveDataModel::game_file, std::ios::binary) << text;
}

std::string SampleSave(std::string_view name) {
  const auto path = AssetFolder().parent_path() / fmt::format("tools/saves/{0}.json", name);
  FileContent file = ReadWholeFile(path);
  Require(!file.bytes.empty(), path.string() + " is missing.");
  return std::move(file.bytes);
}

void AwaitStartButton(Driver& game) {
  // Waits at most 60 times 0.1 seconds and reports nothing; StartPlay notices a missing button
  // when it presses it.
  for (int tries = 0; tries < 60 && !CanReach(kStartButton); ++tries) {
    game.Wait(0.1);
  }
}

bool StartPlay(Driver& game) {
  AwaitStartButton(game);
  Require(game.TryPress(kStartButton), "There is no start button. " + DescribeScreen());
  return GameMould::gameState == GameState::kPlaying;
}

void RequireCleanLog(Driver& game) {
  if (!game.Seen().problems.empty()) Fail("Logged: " + game.Seen().problems.front());
}
