/*
 * Follows the login screen from waiting for the time to a new game, a loaded one, a refusal or a
 * ban. The start button appears once the time is known or given up on; pressing it reads the save,
 * if there is one. A save that cannot be used leads to a dialog and stays on disk, and only then
 * is starting over offered. The tests write the save after the Game is built but before pressing
 * start.
 */
#include "shell/login.h"

#include <fmt/core.h>

#include "config/config_manager.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "save/save_file.h"
#include "save/seal.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr const char* kFile = "crate.json";
constexpr const char* kStart = "LoginView::OnLoginServer";
constexpr const char* kStartOver = "LoginView::OnLoginLocal";
constexpr const char* kBrokenSave = "数据异常，请重新开始游戏!";

TEST(Login, TheStartButtonComesWithTheTimeAndLeadsToANewGame) {
  Game game;
  EXPECT_TRUE(game.Shows("加载中...."));
  EXPECT_FALSE(game.CanPress(kStart));
  game.Wait(1.3);
  EXPECT_FALSE(game.Shows("连接网络失败"));
  EXPECT_FALSE(game.CanPress(kStartOver));
  EXPECT_EQ(game.Seen().music, "start");

  game.Press(kStart);
  EXPECT_TRUE(game.Shows("当前选择：男"));
  // The login screen's own text is gone, so the new game has replaced it.
  EXPECT_FALSE(game.Shows("开始游戏"));
  EXPECT_EQ(game.Seen().music, "normal");
  EXPECT_EQ(HeroMould::Ist().data->exp, 50);
  EXPECT_EQ(GameMould::Ist().stone.Num(), 50);
  EXPECT_EQ(GoodsMould::Ist().GetNum(11), 10);
  EXPECT_EQ(SaveNow()["Task"]["list"].Items().at(0)["i"].AsInt(), 101);
}

TEST(Login, WithoutATimeServerItWaitsFiveSecondsAndUsesTheDeviceClock) {
  Installation installation;
  // Nothing is expected to answer on this port, so the request fails.
  installation.settings["time_server"] = "http://127.0.0.1:1";
  Game game(installation);
  game.Wait(4.5);
  EXPECT_FALSE(game.CanPress(kStart));
  // 4.5 + 0.7 = 5.2 seconds, just past the wait of five.
  game.Wait(0.7);
  EXPECT_TRUE(game.Shows("连接网络失败，无法获得离线时间。"));
  game.Press(kStart);
  // The registration time is the device clock at the start plus the 5 seconds waited.
  EXPECT_LE(std::abs(GameMould::regtime - installation.setup.clock - 5), 1);
  game.TakeProblems();
}

TEST(Login, ABadSaveGivesTheDialogAndStaysAsItWas) {
  const auto sealed = [] { return Seal(SaveWith(R"("Player":{"gem":5})")); };
  // The cases are functions, so each text is made inside Run, when a game and its settings exist.
  // Those built with SaveWith alone carry the placeholder and get past the seal, to fail on their
  // contents. The deep nesting would exhaust the stack of a parser that recursed without a limit.
  const std::map<std::string, std::function<std::string()>> cases = {
      {"no brace", [] { return "hello"; }},
      {"too short for a code", [&] { return sealed().substr(0, 20); }},
      {"cut short", [&] { return sealed().substr(0, 50); }},
      {"altered", [&] { return sealed().insert(sealed().size() - 2, "0"); }},
      {"space in front", [&] { return " " + sealed(); }},
      {"nested without end", [] { return SaveWith("\"Hero\":" + std::string(100'000, '[')); }},
      {"hero without data", [] { return SaveWith(R"("Hero":{})"); }},
      {"text for a number", [] { return SaveWith(R"("Player":{"gem":"5"})"); }},
      {"list for a section", [] { return SaveWith(R"("Task":[1])"); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    Installation installation;
    installation.Run([&installation, &make = make](Game& game) {
      const std::string bytes = make();
      installation.Write(kFile, bytes);
      PressStart(game);
      EXPECT_TRUE(game.Shows(kBrokenSave));
      game.Press("Alert::OnClickYes");
      game.Press(kStart);
      // Longer than two saving intervals, so a game that went on saving after the refusal would
      // have overwritten the file by now.
      game.Wait(7);
      EXPECT_TRUE(game.Shows(kBrokenSave));
      EXPECT_EQ(installation.Read(kFile), bytes);
      game.TakeProblems();
    });
  }
}

TEST(Login, ASaveThatCannotBeReadIsNotTakenForNone) {
  Installation installation;
  // A folder under the file's name exists but cannot be read as a file. Taken for no save, it
  // would lead to a new game.
  std::filesystem::create_directory(installation.folder / kFile);
  Game game(installation);
  PressStart(game);
  EXPECT_TRUE(game.Shows(kBrokenSave));
  game.TakeProblems();
}

TEST(Login, StartingOverInheritsNothing) {
  Installation installation;
  Game game(installation);
  game.Wait(2);
  const int64_t now = TimerModel::NowTime();
  // Every field holds something that would show if it were kept. The number for "Set" is what
  // makes the load fail, possibly after other sections have been read.
  std::string save = SaveWith(
      R"("lkey":"OLDLOCAL","pkey":"1CR-OLD","name":"旧名","time":4000000000,"Player":{"gem":900},)" +
      HeroOfLevel(40) + R"(,"Task":{"list":[{"i":7,"n":1}]},"banTime":5,"dstat":1,"Set":3)");
  // An inherited later version would also keep the new game from saving.
  installation.Write(kFile, save.replace(save.find("12006"), 5, "12007"));
  // Taken before the load, to show that starting over draws a new key.
  const std::string deviceKey = ConfigManager::UsKey();
  PressStart(game);
  EXPECT_EQ(game.TakeProblems(), 1U);
  game.Press("Alert::OnClickYes");
  game.Press(kStartOver);

  const Json fresh = SaveNow();
  EXPECT_NE(ConfigManager::UsKey(), deviceKey);
  // Both old keys contain "OLD", so one search covers them.
  EXPECT_EQ(fresh.Dump().find("OLD"), std::string::npos);
  EXPECT_EQ(fresh["name"].AsString(), "");
  // The old stamp lies far ahead and must not have moved the clock.
  EXPECT_LT(fresh["time"].AsLong(), now + 10);
  EXPECT_EQ(fresh["Player"]["gem"].AsInt(), 0);
  EXPECT_EQ(fresh["Hero"]["data"]["lv"].AsInt(), 1);
  EXPECT_EQ(fresh["Task"]["list"].Items().size(), 1U);
  EXPECT_EQ(fresh["banTime"].AsInt() + fresh["dstat"].AsInt(), 0);
}

TEST(Login, ABanHoldsFromItsTimeUntilTheKeyIsPardoned) {
  struct Case {
    int banTime;
    const char* pardoned;
    bool loads;
    int banAfterwards;
  };
  // A ban at 1000 has long begun, while one at 2000000000 is still to come and lets the game load.
  // A pardon counts only for the save's own key, and then clears the ban.
  for (const Case c : {Case{1000, "", false, 1000}, Case{1000, "OTHERKEY", false, 1000},
                       Case{1000, "MYOWNKEY", true, 0}, Case{2000000000, "", true, 2000000000}}) {
    Installation().Run([c](Game& game) {
      Ports::preferences->SetString("UnBan", c.pardoned);
      SaveDataModel::SaveTxtFile(
          kFile, SaveWith(fmt::format(R"("lkey":"MYOWNKEY","pkey":"P","banTime":{0})", c.banTime)));
      PressStart(game);
      EXPECT_EQ(GameMould::gameState == GameState::kPlaying, c.loads);
      EXPECT_EQ(SaveDataModel::banTime, c.banAfterwards);
      // A pardon is used up once it has worked.
      EXPECT_NE(Ports::preferences->GetString("UnBan"), "MYOWNKEY");
      // The ban notice must be on screen exactly when the save does not load. The cast is needed
      // to compare the result of Shows with a bool.
      EXPECT_NE(
          static_cast<bool>(game.Shows("数据异常\nuid:P\n" + ConfigManager::UsKey() + "\n1000")),
          c.loads);
    });
  }
}

}  // namespace
