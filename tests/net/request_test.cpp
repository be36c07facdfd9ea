/*
 * Checks the requests themselves: the fields and signatures they carry, and how the game copes
 * with replies that are broken, late or absent. Calls on Server queue work that finishes over
 * later frames, so tests run Settle, Wait or Frame before looking at results. Failures are logged
 * as problems, and TakeProblems hands over the number since it was last asked. A failed request
 * must leave the game playing and able to save.
 */
#include "net/request.h"

#include <thread>

#include "config/config_manager.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

using Requests = OnlineGame;

TEST_F(Requests, CarryTheirFieldsInOrderAndTheirSignatures) {
  // The space, &, =, + and % in the name have a meaning in form encoding, so they arrive intact
  // only if they are escaped.
  Play(R"("name":"云 游&=+%","gametime":500,"Hero":{"data":{"lv":7}})");
  const std::string ts = std::to_string(TimerModel::NowTime());
  const std::string user = ConfigManager::UsKey();
  const std::string power = std::to_string(HeroMould::Ist().data->power);
  Server::Config();
  Server::Reg("新名");
  Server::LoadHero("别人");
  Server::Pkdata();
  // Signed over the user key and the token, whereas most signed requests here use the local key
  // and the time.
  Server::Load_data("T0KEN");
  // The signature joins key, type and value into LOCALKEY2-12. Its ts field is the 500 of
  // gametime, not the clock.
  Alog::Logger(LOG_TYPE::lv, -12, "");
  Server::FlashMail();
  Server::RecvMail(42);
  Server::Unban();
  Server::Adv_login(2, 4, 1, "123");
  Settle();

  const std::pair<std::string, HttpForm> expected[] = {
      {"/notice.php", {{"uskey", user}, {"ver", "12006"}, {"aid", "77"}}},
      {"/server.php",
       {{"ts", ts},
        {"uk", user},
        {"lk", "LOCALKEY"},
        {"ver", "12006"},
        {"aid", "77"},
        {"apk", ""},
        {"mk", Signed("LOCALKEY" + ts)}}},
      {"/reg.php",
       {{"uskey", user},
        {"lskey", "LOCALKEY"},
        {"name", "新名"},
        {"ts", ts},
        {"mkey", Signed("LOCALKEY" + ts)},
        {"aid", "77"}}},
      {"/hero_load.php", {{"uskey", user}, {"lskey", "LOCALKEY"}, {"aid", "77"}, {"nick", "别人"}}},
      {"/pkdata.php",
       {{"uskey", user},
        {"lskey", "LOCALKEY"},
        {"nick", "云 游&=+%"},
        {"ts", ts},
        {"level", "7"},
        {"mkey", Signed("LOCALKEY" + ts)},
        {"aid", "77"}}},
      {"/load_data.php",
       {{"uskey", user},
        {"trankey", "T0KEN"},
        {"aid", "77"},
        {"ver", "12006"},
        {"mk", Signed(user + "T0KEN")}}},
      {"/logger.php",
       {{"uk", user},
        {"lk", "LOCALKEY"},
        {"name", "云 游&=+%"},
        {"t", "2"},
        {"v", "-12"},
        {"p", power},
        {"m", ""},
        {"ts", "500"},
        {"ver", "12006"},
        {"mkey", Signed("LOCALKEY2-12")},
        {"aid", "77"}}},
      {"/mail/mail.php",
       {{"uskey", user},
        {"lskey", "LOCALKEY"},
        {"data", ""},
        {"ts", ts},
        {"mkey", Signed("LOCALKEY" + ts)},
        {"aid", "77"}}},
      {"/mail/mail_recv.php",
       {{"uskey", user},
        {"lskey", "LOCALKEY"},
        {"data", "42"},
        {"ts", ts},
        {"mkey", Signed("LOCALKEY42" + ts)},
        {"aid", "77"}}},
      {"/player_unban.php", {{"uskey", user}, {"lskey", "LOCALKEY"}, {"aid", "77"}}},
      {"/adv.php",
       {{"uskey", user},
        {"lskey", "LOCALKEY"},
        {"play", "2"},
        {"type", "4"},
        {"click", "1"},
        {"cpm", "123"},
        {"aid", "77"}}},
  };
  // Whole forms are compared, so an extra or missing field fails as surely as a wrong value.
  for (const auto& [path, fields] : expected) {
    const ReceivedRequest request = server.Last(path);
    EXPECT_EQ(request.fields, fields) << path;
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded") << path;
  }
  EXPECT_TRUE(game->Toasted("玩家数据不存在"));
  EXPECT_TRUE(game->Toasted("无效数据"));
}

TEST_F(Requests, BadRepliesAreLoggedAndChangeNothing) {
  Play();
  const struct {
    const char* name;
    std::string body;
    int status = 200;
  } cases[] = {
      {"error status", R"({"gf":9})", 500},
      {"not JSON", "<html>gf</html>"},
      {"not UTF-8", "{\"qk\":\"\xff\xfe\",\"gf\":9}"},
      {"not an object", R"([{"gf":9}])"},
      {"nested without end", std::string(200'000, '[')},
      {"huge", std::string(9'000'000, 'x')},
      {"wrongly typed", R"({"qo":"3","gf":9})"},
      {"null", R"({"qo":null,"gf":9})"},
  };
  // Each reply that parses far enough offers gf 9, so a gf still at 0 shows that nothing after the
  // fault was applied.
  for (const auto& bad : cases) {
    server.Reply("/server.php", bad.body, bad.status);
    Server::Config();
    Settle();
    // Taking the problems also clears them, which lets each round expect exactly one.
    EXPECT_EQ(game->TakeProblems(), 1U) << bad.name;
    EXPECT_EQ(Server::gf, 0) << bad.name;
  }
  EXPECT_GT(SaveDataModel::Ist().SaveGame(), 0);
}

TEST_F(Requests, AWrongTypeKeepsTheEarlierKeysAndSkipsTheRest) {
  server.Reply("/server.php", R"( {"gf":30,"new":[1],"fver":99999,"qo":"x","sd":1} )");
  Start();
  EXPECT_EQ(game->TakeProblems(), 1U);
  // Keys are read in the order of the reply: gf comes before the bad qo and is kept, sd comes
  // after it and is skipped.
  EXPECT_EQ(Server::gf, 30);
  EXPECT_EQ(Server::UpLoad, 0);
  // The fver of 99999 would force an update, but the prompt is not reached once reading has
  // failed.
  EXPECT_FALSE(game->Shows("有新版本更新"));
}

TEST_F(Requests, AStalledServerHoldsNothingUp) {
  server.Stall("/player_data.php");
  Play();
  game->Wait(4);
  EXPECT_EQ(WrittenSave()["lkey"].AsString(), "LOCALKEY");
  EXPECT_EQ(server.Count("/player_data.php"), 1U);
}

TEST_F(Requests, OneThatLayUntouchedBetweenTwoFramesIsStillWaitedFor) {
  Play();
  server.Reply("/server.php", R"({"gf":9})");
  Server::Config();
  // No frame runs for 1.1 seconds. The single frame that follows must pick up the reply instead of
  // giving the request up as too old.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  game->Frame();
  EXPECT_EQ(Server::gf, 9);
}

TEST_F(Requests, ARefusedConnectionLeavesTheGamePlayable) {
  // Nothing is expected to listen on this port, so connections fail at once. The setting must be
  // changed before Play, which sends the first requests.
  installation.settings["game_server"] = "http://127.0.0.1:1";
  Play();
  EXPECT_GE(game->TakeProblems(), 3U);
  EXPECT_EQ(GameMould::gameState, GameState::kPlaying);
}

TEST(StandInServer, OpensTheGatesAndAcceptsAnyName) {
  Game game;
  // A plain Game without the OnlineGame server: requests are answered all the same, and gf and pk
  // both come out as 1.
  StartFromSave(game, "");
  Server::Reg("独行客");
  game.Wait(0.2);
  EXPECT_EQ(Server::gf, 1);
  EXPECT_EQ(Server::pk, 1);
  EXPECT_EQ(ConfigManager::nickname, "独行客");

  Server::Load_data("anything");
  game.Wait(0.2);
  EXPECT_TRUE(game.Shows("数据不存在"));
}

}  // namespace
