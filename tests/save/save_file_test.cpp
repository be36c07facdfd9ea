/*
 * Covers the save file from its bytes to its effect on a running game: format and seal, resuming,
 * the clock, versions, failed writes, bans by key and damaged numbers. Most tests write a save
 * into an installation, press start and compare the game's state or the text it saves next. A
 * running game writes the file by itself within about three seconds, which is why several tests
 * wait 3.1. Settings and server replies needed from the start are put in place before the Game is
 * built.
 */
#include "save/save_file.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "config/config_manager.h"
#include "core/digest.h"
#include "core/timers.h"
#include "engine/fatal_error.h"
#include "hero/hero.h"
#include "platform/disk_files.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace {

constexpr const char* kFile = "crate.json";
// Lies ahead of the clock the tests start with, since a load moves the clock forward only.
constexpr int64_t kStamp = 1'798'250'000;

// The time server is the loopback server, which has no reply for the time until it is given one.
void AskTheTimeOf(Installation& installation) {
  // Called once the LoopbackServer has been given the installation and before the game starts.
  installation.settings["time_server"] = installation.settings["game_server"];
}

TEST(SaveFile, HasItsMarkItsOrderItsEscapesAndItsSeal) {
  Installation installation;
  Game game(installation);
  StartNewGame(game);
  ConfigManager::nickname = "灵é";
  // Long enough for the game to write the file without being asked.
  game.Wait(3.1);

  std::string bytes = installation.Read(kFile);
  ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF{\"vercode\":\""));
  // Without the three bytes of the mark, positions count from the opening brace.
  bytes.erase(0, 3);
  // Characters beyond ASCII are written as escapes with capital hex digits.
  EXPECT_NE(bytes.find(R"("name":"\u7075\u00E9")"), std::string::npos);
  EXPECT_EQ(bytes.find_first_of(" \n"), std::string::npos);
  std::string keys;
  for (const auto& [key, value] : Json::Parse(bytes).Members()) keys += key + " ";
  EXPECT_EQ(keys,
            "vercode version iver lkey pkey name gametime regtime time Player Hero Goods Forge "
            "Equip Make Ring Set Mon Task Crate Gift Sign GB FB ZW PetBoss Pet Fa Medal Status "
            "banTime dstat XianHun XianHunBoss Travel PE SevenDay Travel2 online pk ");
  // The opening {"vercode":" is 12 characters long, and the code after it has 16.
  const std::string code = bytes.substr(12, 16);
  // The seal is the first 16 digits of the MD5 of the whole text with the placeholder where the
  // code goes. The code was copied out above because this replaces it in place.
  EXPECT_EQ(Md5(bytes.replace(12, 16, Setting("seal_placeholder"))).substr(0, 16), code);
}

TEST(SaveFile, AcceptsASealMadeElsewhere) {
  Installation installation;
  // The code below was worked out with this placeholder, so the setting must be in force when the
  // game starts. The file has no mark in front and is accepted all the same.
  installation.settings["seal_placeholder"] = "AAAABBBBCCCCDDDD";
  installation.Write(kFile, R"({"vercode":"c74bd90ab9fafe49","version":12006,"Player":{"gem":7}})");
  Game game(installation);
  PressStart(game);
  EXPECT_EQ(GameMould::Ist().gem.Num(), 7);
}

TEST(SaveFile, OneThatCarriesThePlaceholderMayHaveLinesInFront) {
  Installation installation;
  Game game(installation);
  // SaveWith leaves the placeholder in place of a computed code. A sealed save, by contrast, is
  // refused with even a space in front.
  installation.Write(kFile, "\n\t" + SaveWith(R"("Player":{"gem":7})"));
  PressStart(game);
  EXPECT_EQ(GameMould::Ist().gem.Num(), 7);
}

TEST(SaveFile, ARestartResumesTheGame) {
  Installation installation;
  installation.Run([](Game& game) {
    StartNewGame(game);
    GameMould::Ist().AddGem(77);
    MonMould::Ist().ChangeAuto_MM(true);
    game.Wait(90);
    SaveNow();
  });
  // With another seed, keys and items that were drawn anew could not match the old ones by chance.
  installation.setup.seed = 2;
  Game game(installation);
  // Read before play starts, while the file is still the first game's.
  const Json before = WrittenSave();
  PressStart(game);

  const Json after = SaveNow();
  EXPECT_GT(MonMould::Ist().lv, 1);
  EXPECT_GE(after["gametime"].AsInt(), 90);
  for (const char* key : {"lkey", "pkey", "regtime", "iver", "Forge", "Equip", "Task", "Goods"}) {
    // Comparing the dumped text covers whole sections, including the order of their members.
    EXPECT_EQ(after[key].Dump(), before[key].Dump()) << key;
  }
  EXPECT_EQ(after["Player"]["gem"].AsInt(), before["Player"]["gem"].AsInt());
}

TEST(SaveFile, TheWalletAndSettingsComeBackUnderTheirKeys) {
  // Every amount differs, so two swapped keys would show. The gold here and "nt" below do not fit
  // in 32 bits.
  const std::string player =
      R"({"gold":20000000000,"gem":2,"stone":3,"piece":4,"candy":5,"dan":6,"task_gem":7,)"
      R"("cost_gem":8,"adv_num":9,"lst":10,"mg":11,"udi":12,"rep_gem":13,"cre":14})";
  const std::string settings = R"({"ab":1,"nt":5000000000})";
  Game game;
  ASSERT_TRUE(
      SaveDataModel::Ist().ReadGame(SaveWith(R"("Player":)" + player + R"(,"Set":)" + settings)));
  EXPECT_EQ(GameMould::Ist().candy.Num(), 5);
  EXPECT_EQ(GameMould::Ist().credit.Num(), 14);
  EXPECT_EQ(SaveNow()["Player"].Dump(), player);
  EXPECT_EQ(SaveNow()["Set"].Dump(), settings);
}

TEST(SaveFile, ItsTimeStampMovesTheClockForwardOnly) {
  for (const int ahead : {3600, -3600}) {
    Installation().Run([ahead](Game& game) {
      game.Wait(2);
      const int64_t now = TimerModel::NowTime();
      StartFromSave(game, fmt::format(R"("time":{0})", now + ahead));
      // A stamp an hour ahead moves the clock by 3600, one an hour behind by 0. The second of
      // slack allows for a tick in between.
      EXPECT_LE(std::abs(TimerModel::NowTime() - now - std::max(ahead, 0)), 1);
    });
  }
}

TEST(SaveFile, ItsTimeStampIsWhereTheClockGoesOnFromWhateverTheTimeServerSaid) {
  // Replies that are negative, zero, old, not a number or empty leave the save's stamp in charge.
  // The largest one is already later than the stamp, so it stays, and time passing on top of it
  // must not overflow.
  const std::pair<const char*, int64_t> cases[] = {
      {"-9223372036854775808", kStamp},
      {"-1", kStamp},
      {"0", kStamp},
      {"1500000000", kStamp},
      {"17982500OO", kStamp},
      {"", kStamp},
      {"9223372036854775807", INT64_MAX},
  };
  for (const auto& [reply, saved] : cases) {
    Installation installation;
    LoopbackServer server(installation);
    AskTheTimeOf(installation);
    server.Reply("/timestamp.php", reply);
    installation.Run([reply = reply, saved = saved](Game& game) {
      // Gives the reply time to arrive before the load.
      game.Wait(3);
      StartFromSave(game, fmt::format(R"("time":{0})", kStamp));
      EXPECT_EQ(SaveNow()["time"].AsLong(), saved) << reply;
    });
  }
}

TEST(SaveFile, ATimeServerThatAnswersAfterTheLoadIsIgnored) {
  Installation installation;
  LoopbackServer server(installation);
  AskTheTimeOf(installation);
  // Holds the reply back, so the load happens while the question is still open.
  server.Stall("/timestamp.php");
  Game game(installation);
  StartFromSave(game, fmt::format(R"("time":{0})", kStamp));
  EXPECT_EQ(TimerModel::NowTime(), kStamp);
  // Later than the stamp, so accepting it would make the clock jump.
  server.Reply("/timestamp.php", "1900000000");
  // The reply arrives in real time, hence the sleeps. The 90 frames move the game's own clock by
  // about 3 seconds.
  for (int frame = 0; frame < 90; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Frame();
  }
  // Proves that the game did ask; otherwise there would have been no answer to ignore.
  EXPECT_GT(server.Count("/timestamp.php"), 0U);
  EXPECT_LE(std::abs(TimerModel::NowTime() - kStamp - 3), 1);
}

TEST(SaveFile, OldVersionsGetPillsForTheirPetsStars) {
  struct Case {
    int version, star, pills;
  };
  // Pills need both an old enough version and enough stars: 12002 with 58 stars gets them, while
  // 55 stars or version 12003 gets none.
  for (const Case c : {Case{12002, 58, 222'000}, Case{12002, 55, 0}, Case{12003, 58, 0}}) {
    Installation().Run([c](Game& game) {
      // Doubled braces are literal ones to fmt; only {0} is filled in.
      std::string save = SaveWith(fmt::format(R"("Pet":{{"body":1,"lv":1,"star":{0}}})", c.star));
      SaveDataModel::SaveTxtFile(kFile,
                                 save.replace(save.find("12006"), 5, std::to_string(c.version)));
      PressStart(game);
      EXPECT_EQ(GameMould::Ist().dan.Num(), c.pills);
      EXPECT_EQ(SaveNow()["version"].AsInt(), 12006);
    });
  }
}

TEST(SaveFile, OneOfALaterVersionIsPlayedButNeverOverwritten) {
  Installation installation;
  Game game(installation);
  std::string save = SaveWith("");
  installation.Write(kFile, save.replace(save.find("12006"), 5, "12007"));
  PressStart(game);
  // Longer than the saving interval, so at least one save is attempted and refused.
  game.Wait(4);
  EXPECT_EQ(GameMould::gameState, GameState::kPlaying);
  EXPECT_TRUE(game.Logged("存档失败，游戏版本低于存档版本！"));
  EXPECT_EQ(installation.Read(kFile), save);
}

TEST(SaveFile, AFullDiskKeepsTheEarlierFile) {
  Installation installation;
  Game game(installation);
  StartNewGame(game);
  SaveNow();
  const std::string earlier = installation.Read(kFile);
  // Makes the new save differ from the earlier one, so an overwrite would be noticed.
  GameMould::Ist().AddGem(1);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may now grow to 100 bytes, less than a save needs. The hard limit stays as it was,
  // because an ordinary process cannot raise it again.
  const rlimit full{100, usual.rlim_max};
  // Passing the limit raises this signal, which would end the process. Ignored, it lets the write
  // fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const int written = SaveDataModel::Ist().SaveGame();
  // Restored before the checks, whose own output may go to a file.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(written, 0);
  EXPECT_EQ(installation.Read(kFile), earlier);
  EXPECT_EQ(game.TakeProblems(), 1U);
}

TEST(SaveFile, AFolderRemovedDuringPlayComesBackWithTheWholeSaveThePreferencesAndTheLock) {
  Installation installation;
  Game game(installation);
  StartNewGame(game);
  GameMould::Ist().AddGem(77);
  std::filesystem::remove_all(installation.folder);
  game.Wait(3.1);

  const std::string bytes = installation.Read(kFile);
  // last_sd is the text last saved, without the mark that the file has in front.
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" + SaveDataModel::last_sd);
  EXPECT_EQ(Json::Parse(SaveDataModel::last_sd)["Player"]["gem"].AsInt(), 77);
  // The accepted agreement, among others, would be asked for again at the next start.
  EXPECT_NE(installation.Read("preferences.json").find("UserAgreement"), std::string::npos);
  // The running game must hold the lock again, so a second holder of the folder is turned away.
  EXPECT_THROW(DiskFiles(installation.folder.string(), DiskFiles::Flush::kNever), FatalError);
}

TEST(SaveFile, AFolderThatAnotherGameTookMeanwhileIsLeftToIt) {
  Installation installation;
  Game game(installation);
  StartNewGame(game);
  std::filesystem::remove_all(installation.folder);
  // Creates the folder anew and takes its lock before the running game tries to save.
  const DiskFiles otherGame(installation.folder.string(), DiskFiles::Flush::kNever);
  game.Wait(3.1);
  // An absent file reads as empty: the game wrote nothing into the other's folder and logged one
  // problem.
  EXPECT_EQ(installation.Read(kFile), "");
  EXPECT_EQ(game.TakeProblems(), 1U);
}

TEST(SaveFile, ABlacklistedKeyGetsTheUpdatePromptWithNoWayOut) {
  Game game;
  // The key stands second in the list, so more than the first entry has to be compared. The list
  // is extended before the load that checks it.
  SaveDataModel::Black += "OTHERKEY,MYOWNKEY,";
  StartFromSave(game, R"("lkey":"MYOWNKEY")");
  EXPECT_TRUE(game.Shows("有新版本更新"));
  EXPECT_FALSE(game.CanPress("ToUpdate::OnCloseClick"));
}

TEST(SaveFile, DeletingItLeadsToANewGame) {
  Installation installation;
  installation.Run([](Game& game) {
    StartFromSave(game, HeroOfLevel(30));
    SaveDataModel::DeleteData();
    EXPECT_TRUE(game.Seen().quit);
    // The game is still running here, and a save now would bring the deleted file back.
    EXPECT_EQ(SaveDataModel::Ist().SaveGame(), 0);
  });
  Game game(installation);
  StartNewGame(game);
  EXPECT_EQ(HeroMould::HeroLev(), 1);
}

// Every number of a real save, replaced by one extreme.
TEST(SaveFile, NumbersOutOfRangeNeverCrashTheGame) {
  Installation installation;
  installation.Run([](Game& game) {
    StartNewGame(game);
    SaveDataModel::SaveTxtFile("plain.json", SaveDataModel::Ist().GameData());
  });
  const std::string plain = installation.Read("plain.json");
  for (const char* extreme : {"0", "-1", "2147483647", "-2147483648", "9223372036854775807"}) {
    SCOPED_TRACE(extreme);
    std::string save = plain;
    // Starting at "iver" leaves the seal and the version alone. The size is asked for on each
    // round because replacements change it.
    for (size_t at = save.find("\"iver\""); at < save.size(); ++at) {
      // A number starts with a digit right after a colon, bracket or comma. Digits inside a number
      // follow none of these, so each is replaced once.
      if (!std::strchr(":[,", save[at]) || !std::isdigit(save[at + 1])) continue;
      // In "lv":50} the colon is at 0 and the brace at 3, so 3 - 0 - 1 = 2 characters are
      // replaced.
      save.replace(at + 1, save.find_first_of(",]}", at + 1) - at - 1, extreme);
    }
    // A ban would keep the other numbers out of play.
    installation.Write(kFile, save.replace(save.find("banTime"), 7, "ignored"));
    installation.Run([](Game& game) {
      PressStart(game);
      game.Wait(20);
      EXPECT_EQ(GameMould::gameState, GameState::kPlaying);
      // Problems may well be logged for such numbers; what counts is that play goes on.
      game.TakeProblems();
    });
  }
}

}  // namespace
