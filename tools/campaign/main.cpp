// Lets a scripted player play a new game for days on end, and prints one JSON line a day.
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "campaign/player.h"
#include "campaign/report.h"
#include "driver/driver.h"
#include "engine/fatal_error.h"
#include "engine/numbers.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: campaign [options]\n"
    "  --days N         how many days to play (30)\n"
    "  --seed N         the seed of every random draw (1)\n"
    "  --help           show this text\n";

constexpr int kHour = 3600;
// 2026-12-26 08:00:00 in UTC+8.
constexpr int64_t kFirstMorning = 1798243200;
// The visits begin at 08:00, 13:00 and 20:00.
constexpr int kHoursToNextVisit[] = {5, 7, 12};
constexpr int kVisitSeconds = 20 * 60;

// A data folder that goes away with the run. The user agreement is accepted in it.
struct TemporaryFolder {
  // mkdtemp writes the final name over the X's in path, so path is the real folder from here on.
  TemporaryFolder() {
    if (!mkdtemp(path.data())) throw FatalError("No temporary folder can be made.");
    std::ofstream(path + "/preferences.json") << R"({"UserAgreement":1})";
  }
  ~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "lingguang-campaign-XXXXXX";
};

auto CountInto(int64_t& count) {
  // The handler keeps a reference, so the count has to outlive the parsing of the options.
  return [&count](const std::string& text) {
    // Text that is no number becomes -1 and is refused along with the negative numbers. Zero
    // passes, and zero days print nothing.
    count = ParseInteger(text).value_or(-1);
    if (count < 0) throw FatalError(text + " is not a whole number from 0 up; try --help.");
  };
}

void Play(Driver& game, int64_t days) {
  Player player(game);
  for (int64_t day = 1; day <= days; ++day) {
    Json firstVisit;
    for (const int hours : kHoursToNextVisit) {
      player.Visit(kVisitSeconds);
      // Taken before the clock moves on, so it shows what the first twenty minutes alone achieved.
      if (day == 1 && firstVisit.IsNull()) firstVisit = Milestones(player);
      // The visit counts towards the gap: for 5 hours, 18000 - 1200 leaves 16800 seconds away. The
      // three gaps add up to 24 hours, so each day begins at 08:00 again.
      game.Away(hours * kHour - kVisitSeconds);
    }
    Json line = DayReport(day, player);
    if (day == 1) line.Set("first_visit", firstVisit);
    // std::endl flushes, so each day can be read while the run goes on.
    std::cout << line.Dump() << std::endl;
    // Checked after printing, so the day on which a problem arose still has its line.
    if (!game.Seen().problems.empty()) throw FatalError(game.Seen().problems.front());
  }
}

void Run(int argc, char** argv) {
  int64_t days = 30;
  int64_t seed = 1;
  Options options =
      Options::Parse(argc, argv, {{"--days", CountInto(days)}, {"--seed", CountInto(seed)}});
  if (options.help) return fmt::print(kUsage);
  if (!options.dataFolder.empty()) throw FatalError("A campaign has a data folder of its own.");

  // Declared before the game, so it is destroyed after it and the folder outlasts the game. An
  // error thrown during play also removes it, because main catches the exception.
  const TemporaryFolder folder;
  options.dataFolder = folder.path;
  Driver game({.options = options,
               .seed = static_cast<uint64_t>(seed),
               .clock = kFirstMorning,
               .printsLog = false});
  Play(game, days);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(argc, argv);
    return 0;
  } catch (const FatalError& error) {
    fmt::print(stderr, "campaign: {0}\n", error.what());
    return 1;
  }
}
