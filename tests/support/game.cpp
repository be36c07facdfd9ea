/*
 * Starts games for the tests and reads their screens. An Installation is a temporary folder with
 * settings that can outlive several games, and Run plays one game on it in a forked child, so the
 * parent stays free to start more. A Game made directly uses up the one start its process has. The
 * remaining methods press controls by handler name and search texts by substring.
 */
#include "support/game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <utility>

#include "core/messages.h"
#include "platform/disk_files.h"
#include "platform/text_values.h"

namespace {

Driver::Setup SetupOf(const Installation& installation) {
  static bool started = false;
  // A child of Run inherits this flag from a parent that has started no game, so its own start is
  // still allowed.
  if (std::exchange(started, true)) {
    std::fputs("A process can start only one game: use ctest, or Installation::Run.\n", stderr);
    std::abort();
  }
  installation.Write("settings.json",
                     WriteTextValues({installation.settings.begin(), installation.settings.end()}));
  // Works on a copy, so the Installation stays unchanged for the next run.
  Driver::Setup setup = installation.setup;
  setup.options.dataFolder = installation.folder;
  setup.options.settingsFile = installation.folder / "settings.json";
  return setup;
}

bool OtherThreadsSleep() {
  const std::string own = std::to_string(gettid());
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    const std::string status = ReadWholeFile(thread.path() / "status").bytes;
    // The calling thread is left out, since it is running while it reads this and would never
    // count as asleep.
    if (thread.path().filename() != own && status.find("(sleeping)") == std::string::npos) {
      return false;
    }
  }
  return true;
}

template <class Texts>
bool AnyContains(const Texts& texts, std::string_view part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace

Installation::Installation() {
  std::string pattern = std::filesystem::temp_directory_path() / "lingguang-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
  folder = mkdtemp(pattern.data());
  Write("preferences.json", R"({"UserAgreement":1})");
}

Installation::~Installation() {
  std::error_code ignored;
  // With an error code the removal does not throw on a file system error, which would end the
  // process from inside a destructor.
  remove_all(folder, ignored);
}

void Installation::Run(const std::function<void(Game&)>& play) const {
  // A server's thread that is allocating at the fork would leave the sanitizer's heap locked.
  while (!OtherThreadsSleep()) std::this_thread::yield();
  // Output still buffered at the fork would be printed twice, by parent and child.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      // The Game ends with this block, so problems its destructor reports are counted in the exit
      // code below.
      Game game(*this);
      play(game);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Leaves without returning into the parent's test code. It does not flush streams either,
    // hence the flush before it.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal also gives a status other than 0.
  EXPECT_EQ(status, 0) << "The game's run failed.";
}

std::string Installation::Read(const std::string& file) const {
  return ReadWholeFile(folder / file).bytes;
}

void Installation::Write(const std::string& file, std::string_view bytes) const {
  std::ofstream(folder / file, std::ios::binary) << bytes;
}

Game::Game() : Game(std::make_unique<Installation>()) {}

// The base is built first, while `own` still holds the installation; the move into own_ comes
// after.
Game::Game(std::unique_ptr<Installation> own) : Driver(SetupOf(*own)), own_(std::move(own)) {}

Game::Game(const Installation& installation) : Driver(SetupOf(installation)) {}

Game::~Game() {
  for (const std::string& problem : Seen().problems) ADD_FAILURE() << "Logged: " << problem;
}

void Game::Press(std::string_view handler, int nth) {
  // A failed press is recorded, with the handlers that could be reached, and the test goes on.
  if (TryPress(handler, nth)) return;
  std::string reachable;
  for (const ShownControl& control : ReachableControls()) reachable += " " + control.handler;
  ADD_FAILURE() << handler << " " << nth << " cannot be reached. These can:" << reachable;
}

bool Game::CanPress(std::string_view handler) const {
  return std::ranges::any_of(ReachableControls(), [&](const ShownControl& control) {
    return control.handler == handler && control.enabled;
  });
}

testing::AssertionResult Game::Shows(std::string_view text) const {
  std::vector<std::string> shown;
  for (ShownText& each : ShownTexts()) shown.push_back(std::move(each.text));
  if (AnyContains(shown, text)) return testing::AssertionSuccess() << text << " is on the screen";
  testing::AssertionResult failure = testing::AssertionFailure() << "The screen shows only:";
  for (const std::string& each : shown) failure << " [" << each << "]";
  return failure;
}

testing::AssertionResult Game::Toasted(std::string_view text) const {
  // A message may be in the list or already on the screen; falling back to Shows also lists the
  // visible texts on failure.
  return AnyContains(MessageModel::msgList, text) ? testing::AssertionSuccess() : Shows(text);
}

bool Game::Logged(std::string_view text) { return AnyContains(Seen().log, text); }

// Empties the list as it counts, so problems that a test expects do not fail it in the destructor.
size_t Game::TakeProblems() { return std::exchange(Seen().problems, {}).size(); }
