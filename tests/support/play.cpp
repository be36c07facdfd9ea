/*
 * Brings the game from the login screen into play, afresh or from a save written just before, and
 * reads back the save file. Both ways in share PressStart. An ASSERT in these helpers leaves only
 * the helper, so the calling test runs on after the failure.
 */
#include "support/play.h"

#include <fmt/core.h>

#include "save/save_file.h"
#include "save/wallet.h"

void PressStart(Game& game) {
  constexpr std::string_view kStart = "LoginView::OnLoginServer";
  // The loading bar runs for five seconds at most.
  for (int tries = 0; tries < 60 && !game.CanPress(kStart); ++tries) game.Wait(0.1);
  // After 60 tries, six seconds of waiting, a button that is still missing fails the test here.
  game.Press(kStart);
}

void StartNewGame(Game& game) {
  PressStart(game);
  ASSERT_EQ(GameMould::gameState, GameState::kPlaying);
  game.Press("SelectHeroView::OnClickOk");
  game.Press("StoryHelps::OnClickSkip");
}

std::string SaveWith(std::string_view members) {
  // Doubled braces print as single ones. The comma goes in only when members follow, so the text
  // stays valid JSON without them.
  return fmt::format(R"({{"vercode":"{0}","version":{1}{2}{3}}})", Setting("seal_placeholder"),
                     SaveDataModel::version, members.empty() ? "" : ",", members);
}

void StartFromSave(Game& game, std::string_view members) {
  SaveDataModel::SaveTxtFile(SaveDataModel::game_file, SaveWith(members));
  PressStart(game);
  ASSERT_EQ(GameMould::gameState, GameState::kPlaying) << "The save was refused.";
}

std::string HeroOfLevel(int level) {
  return fmt::format(R"("Hero":{{"data":{{"lv":{0}}}}})", level);
}

Json WrittenSave() {
  return Json::Parse(SaveDataModel::RealTxtFile(SaveDataModel::game_file).bytes);
}

Json SaveNow() {
  EXPECT_GT(SaveDataModel::Ist().SaveGame(), 0);
  return WrittenSave();
}
