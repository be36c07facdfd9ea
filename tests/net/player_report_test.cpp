/*
 * Checks the player report, the save uploads timed beside it, and what the server's reply does to
 * the running game. Play sends a first report; later ones come from the minute timer or a direct
 * call to Server::Player_data. A reply can carry a ban, which is written to the save and so
 * reaches into later runs of the same installation. Switches from the configuration reply decide
 * whether uploads happen.
 */
#include "net/player_report.h"

#include "config/config_manager.h"
#include "core/timers.h"
#include "net/server.h"
#include "rings/worn_patterns.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

using PlayerReport = OnlineGame;

TEST_F(PlayerReport, SummarisesThePlayerAtTheStartOfPlay) {
  Play(R"("pkey":"1CR-AAAAA-BBBBB","name":"云游","gametime":900,"regtime":1798240400,)"
       R"("Player":{"gold":9000000000,"gem":5,"piece":6,"candy":7,"task_gem":8,"cost_gem":9,)"
       R"("adv_num":10,"udi":11},"Hero":{"data":{"lv":12}})");
  const ReceivedRequest first = server.Last("/player_data.php");
  // The save holds udi 11 and the report says 12: starting play adds one. The second report
  // further down still says 12, so reporting itself does not count.
  const HttpForm expected = {{"pkey", "1CR-AAAAA-BBBBB"},
                             {"nickname", "云游"},
                             {"lv", "12"},
                             {"gem", "5"},
                             {"gold", "9000000000"},
                             {"piece", "6"},
                             {"candy", "7"},
                             {"ontime", "900"},
                             {"adv", "10"},
                             {"tgem", "8"},
                             {"bgem", "9"},
                             {"udi", "12"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(first[name], value) << name;
  EXPECT_EQ(std::stoll(first["ptime"]), std::stoll(first["ts"]) - 1798240400);

  // Patterns are added for types 9 down to 1, but the report has fields for 9 to 3 only. Type 3
  // gives level 10 × 3 = 30 and quality 2.
  for (int type = 9; type > 0; --type) {
    const auto& pattern = RingMould::Ist().list.emplace_back(std::make_shared<RingVo>());
    pattern->type = type;
    pattern->level = 10 * type;
    pattern->qua = 2;
  }
  // With autoSave off the timed reports pause, so the next one comes from the direct call, which
  // still goes out.
  SaveDataModel::autoSave = false;
  Server::Player_data();
  Settle();
  const ReceivedRequest second = server.Last("/player_data.php");
  EXPECT_EQ(second.Names(),
            "uskey lskey pkey nickname ver lv stage gem gold piece candy ontime ptime ts adv tgem "
            "bgem blv pstar plv flv rlv9 rqu9 rlv8 rqu8 rlv7 rqu7 rlv6 rqu6 rlv5 rqu5 rlv4 rqu4 "
            "rlv3 rqu3 strens stars udi aid apk");
  EXPECT_EQ(second["rlv3"] + " " + second["rqu3"], "30 2");
  EXPECT_EQ(second["udi"], "12");
}

TEST_F(PlayerReport, ALaterReplyTakesBackNeitherTheFightsNorABan) {
  server.Reply("/player_data.php", R"({"ko":5,"ban":2000000000,"edi":1,"eds":3})");
  Play();
  EXPECT_TRUE(game->Shows("警告：重复备份恢复存档"));
  EXPECT_EQ(SaveDataModel::data_stat, 3);

  PlayerDataWeb::RecvData(R"({"ko":0,"ban":0,"eds":0})");
  // A ko of 0 does not close pk again and a ban of 0 does not clear banTime, while eds is taken
  // over as it comes.
  EXPECT_EQ(Server::pk, 1);
  EXPECT_EQ(SaveDataModel::banTime, 2000000000);
  EXPECT_EQ(SaveDataModel::data_stat, 0);
}

TEST_F(PlayerReport, UploadsFollowTheMinutesOfPlay) {
  server.Reply("/server.php", R"({"sd":1})");
  Play();
  const auto minutesPass = [this](int minutes) {
    // Fires the minute timer's event by hand, so half an hour of play needs no waiting.
    for (int i = 0; i < minutes; ++i) TimerModel::Timer(60'000).Event_Time.Invoke();
    Settle();
    return std::vector{server.Count("/player_data.php"), server.Count("/player_up.php")};
  };
  EXPECT_EQ(minutesPass(4), (std::vector<size_t>{1, 1}));
  SaveDataModel::autoSave = false;
  EXPECT_EQ(minutesPass(3), (std::vector<size_t>{1, 1}));
  SaveDataModel::autoSave = true;
  // Minutes with autoSave off are not counted: 4 + 1 makes the fifth, which brings a report.
  EXPECT_EQ(minutesPass(1), (std::vector<size_t>{2, 1}));
  // The count is now 29, with reports at 10, 15, 20 and 25. The next minute is the 30th and brings
  // both a report and a save upload.
  EXPECT_EQ(minutesPass(24), (std::vector<size_t>{6, 1}));
  EXPECT_EQ(minutesPass(1), (std::vector<size_t>{7, 2}));
}

TEST_F(PlayerReport, TheServerCanSwitchEveryUploadOff) {
  server.Reply("/server.php", R"({"pd":0})");
  Play();
  // Asks for a log entry directly, so that the zero for the logger is not due to nothing having
  // been logged.
  Alog::Logger(LOG_TYPE::stage, 50, "");
  Settle();
  for (const char* path : {"/player_data.php", "/logger.php", "/hero_up.php", "/player_up.php"}) {
    EXPECT_EQ(server.Count(path), 0U) << path;
  }
}

TEST_F(PlayerReport, ABanEndsTheGameAndRefusesTheSaveUntilItIsLifted) {
  server.Reply("/player_data.php", R"({"ban":1700000000})");
  installation.Run([](Game& run) {
    StartFromSave(run, R"("lkey":"LOCALKEY","pkey":"1CR-AAAAA-BBBBB","Player":{"gem":321})");
    run.Wait(94);
    EXPECT_FALSE(run.Seen().quit);
    // The ban does not stop play at once: the game is still running after 94 seconds and has quit
    // by 125.
    run.Wait(31);
    EXPECT_TRUE(run.Seen().quit);
  });

  const auto isRefused = [](Game& run) {
    PressStart(run);
    run.Wait(0.2);
    EXPECT_TRUE(
        run.Shows("数据异常\nuid:1CR-AAAAA-BBBBB\n" + ConfigManager::UsKey() + "\n1700000000"));
    EXPECT_NE(GameMould::gameState, GameState::kPlaying);
  };
  server.Reply("/player_data.php", "{}");
  // A reply lifts the ban only if it names this installation's local key, so this one changes
  // nothing.
  server.Reply("/player_unban.php", R"({"unban":"OTHERKEY"})");
  installation.Run(isRefused);
  server.Reply("/player_unban.php", R"({"unban":"LOCALKEY"})");
  // The right key arrives during this run, which still shows the refusal; the next run is the
  // first that can play.
  installation.Run(isRefused);
  EXPECT_EQ(server.Count("/player_unban.php"), 2U);

  installation.Run([](Game& run) {
    PressStart(run);
    // As long as the 94 + 31 seconds within which the banned run ended.
    run.Wait(125);
    EXPECT_FALSE(run.Seen().quit);
    EXPECT_EQ(GameMould::Ist().gem.Num(), 321);
    EXPECT_EQ(WrittenSave()["banTime"].AsInt(), 0);
  });
}

}  // namespace
