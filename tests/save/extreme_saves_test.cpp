/*
 * Loads saves full of extreme numbers, opens every window it can find and checks that the result
 * can still be saved and read. PlayEveryWindow does the work: it replaces numbers as a callback
 * chooses, seals the text, starts play and explores each entrance. The callback returns a number
 * to put in, or nothing to keep the saved one. Unchanged sample saves go through the same windows
 * at the end.
 */
#include <limits>
#include <set>

#include "save/save_file.h"
#include "save/seal.h"
#include "save/wallet.h"
#include "stress/json_mutation.h"
#include "stress/navigation.h"
#include "stress/sandbox.h"
#include "support/play.h"

namespace {

// With these changed there would be nothing worn and no known goods, and the rules would leave the
// other numbers alone.
bool SaysWhatAThingIs(std::string_view key) {
  static const std::set<std::string_view> keys = {"t", "i", "p", "pos", "body", "sid"};
  return keys.contains(key);
}

void PlayEveryWindow(const NumberChoice& choose) {
  Installation installation;
  installation.setup.options.size = PixelSize{180, 320};
  installation.setup.printsLog = false;
  // A ban would stop the play, and a later version the saving.
  const auto keepPlayable = [&](std::string_view key) {
    // No value means that the number stays as the save has it.
    return key == "banTime" || key == "version" ? std::nullopt : choose(key);
  };
  Game game(installation);
  // The seal covers the whole text, so it is made after the numbers are replaced.
  installation.Write("crate.json", Seal(ReplaceNumbers(SampleSave("late_game"), keepPlayable)));
  ASSERT_TRUE(StartPlay(game));
  game.Wait(10);
  const std::vector<Entrance> entrances = FindEntrances(game);
  // Without this, a search that found no entrances would pass with nothing explored.
  EXPECT_GT(entrances.size(), 25U);
  for (const Entrance& entrance : entrances) Explore(game, entrance);
  game.Away(100'000);
  game.Wait(10);

  // What the game made of the numbers must itself be a save that loads.
  EXPECT_TRUE(SaveDataModel::Ist().ReadGame(SaveDataModel::Ist().GameData()));
  // No picture was drawn for such ids.
  std::erase_if(game.Seen().problems,
                [](const std::string& problem) { return problem.starts_with("There is no "); });
}

class ExtremeSave : public testing::TestWithParam<int64_t> {};

TEST_P(ExtremeSave, WithThisForEveryNumberOpensEveryWindow) {
  PlayEveryWindow([](std::string_view) { return GetParam(); });
}

TEST_P(ExtremeSave, WithThisForEveryAmountOpensEveryWindow) {
  PlayEveryWindow([](std::string_view key) {
    // The explicit optional is needed, as nullopt and a plain number have no common type.
    return SaysWhatAThingIs(key) ? std::nullopt : std::optional(GetParam());
  });
}

INSTANTIATE_TEST_SUITE_P(Limits, ExtremeSave,
                         testing::Values(std::numeric_limits<int64_t>::min(), -1, 0,
                                         std::numeric_limits<int64_t>::max()));

TEST(SampleSaves, OpenEveryWindowWithNothingLogged) {
  for (const char* name : {"mid_game", "late_game"}) {
    Installation installation;
    installation.setup.options.size = PixelSize{180, 320};
    installation.Write("crate.json", SampleSave(name));
    installation.Run([](Game& game) {
      // A failure here leaves only the lambda, so the next save is still tried.
      ASSERT_TRUE(StartPlay(game));
      for (const Entrance& entrance : FindEntrances(game)) Explore(game, entrance);
    });
  }
}

}  // namespace
