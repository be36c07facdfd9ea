/*
 * Checks uploading the save and restoring one from the server. A restore takes two steps: the
 * token is exchanged for a path, then the file at that path is downloaded, and /load_cp.php is
 * told once the file has replaced the save. The download has to pass as a complete, loadable save
 * before anything is overwritten. The key LOCALKEY marks the player's own save and RESTORED the
 * downloaded one.
 */
#include "net/save_backup.h"

#include "config/config_manager.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/seal.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

class SaveBackup : public OnlineGame {
 protected:
  static std::string Backup() { return Seal(SaveWith(R"("lkey":"RESTORED","Player":{"gem":77})")); }
  static std::string File() { return SaveDataModel::RealTxtFile("crate.json").bytes; }

  void Restore(const std::string& download, int status = 200) {
    server.Reply("/load_data.php", R"({"res":1,"vs":"saves/a.json"})");
    server.Reply("/saves/a.json", download, status);
    Server::Load_data("T0KEN");
    Settle();
  }

  void ExpectNothingRestored() {
    // Pressing Yes on this alert must leave the game running, unlike the alert after a successful
    // restore. It also clears the screen for the next round of a loop.
    EXPECT_TRUE(game->Shows("数据不存在"));
    EXPECT_EQ(GameMould::gameState, GameState::kPlaying);
    EXPECT_EQ(server.Count("/load_cp.php"), 0U);
    EXPECT_GE(game->TakeProblems(), 1U);
    game->Press("Alert::OnClickYes");
    EXPECT_FALSE(game->Seen().quit);
  }
};

TEST_F(SaveBackup, SendsTheFileUntilTheGameHasSavedAndThenTheLastSave) {
  server.Reply("/server.php", R"({"sd":1})");
  Play(R"("iver":5)");
  const ReceivedRequest first = server.Last("/player_up.php");
  EXPECT_EQ(first.Names(), "uskey lskey aid tran data");
  EXPECT_EQ(first["lskey"] + " " + first["tran"], "LOCALKEY 0");
  // Nothing has been saved yet, so the upload holds the file as it was found and tran is 0.
  EXPECT_EQ(first["data"], SaveWith(R"("lkey":"LOCALKEY","iver":5)"));

  SaveNow();
  const std::string saved = File();
  Server::TranUpData();
  Settle();
  EXPECT_EQ(server.Last("/player_up.php")["tran"], "1");
  EXPECT_EQ(server.Last("/player_up.php")["data"], saved);
}

TEST_F(SaveBackup, ARestoreReplacesTheSaveForGoodAndQuitsOnEitherAnswer) {
  Play();
  Restore(Backup());
  EXPECT_EQ(server.Last("/saves/a.json").method, "GET");
  EXPECT_EQ(server.Last("/load_cp.php").fields, (HttpForm{{"uskey", ConfigManager::UsKey()},
                                                          {"trankey", "T0KEN"},
                                                          {"aid", "77"},
                                                          {"ver", "12006"}}));
  // Gives the running game, which still holds the old progress, time to save; the restored file
  // must not be overwritten.
  game->Wait(7);
  EXPECT_EQ(File(), Backup());
  EXPECT_TRUE(game->Shows("存档下载完成，请重新启动游戏"));
  game->Press("Alert::OnCloseClick");
  EXPECT_TRUE(game->Seen().quit);
}

TEST_F(SaveBackup, ADownloadThatIsNoSaveReplacesNothing) {
  Play();
  std::string tampered = Backup();
  // Changes two digits after sealing, so the seal no longer fits the content.
  tampered.replace(tampered.rfind("77"), 2, "99");
  const std::pair<std::string, int> downloads[] = {
      {Backup(), 404},
      {"", 200},
      {"<html>{Bad gateway, please try again later}</html>", 200},
      {tampered, 200},
      {SaveWith(R"("Player":{"gem":)"), 200},
      {Seal(SaveWith(R"("Player":5)")), 200},
      {Seal(SaveWith(R"("Player":{"gem":"many"})")), 200},
      {Seal(SaveWith(R"("Hero":{})")), 200},
  };
  // The last three downloads carry a valid seal but sections of the wrong shape, such as a Hero
  // without data. The seal alone is therefore not enough; the sections must load too.
  for (const auto& [download, status] : downloads) {
    SCOPED_TRACE(download);
    Restore(download, status);
    EXPECT_EQ(WrittenSave()["lkey"].AsString(), "LOCALKEY");
    ExpectNothingRestored();
  }
}

TEST_F(SaveBackup, AFailedWriteIsNotAnnouncedAsARestore) {
  Play();
  // Keeps the game's own saving away from the path while it is blocked.
  SaveDataModel::autoSave = false;
  std::filesystem::remove(installation.folder / "crate.json");
  // A folder that is not empty takes the save's name, so the file can be neither written nor moved
  // there.
  std::filesystem::create_directories(installation.folder / "crate.json" / "in the way");
  Restore(Backup());
  ExpectNothingRestored();
}

TEST_F(SaveBackup, ARefusedKeyOnlyShowsTheServersMessage) {
  Play();
  // The reply names a path although res is 0; res decides, and the path is not fetched.
  server.Reply("/load_data.php", R"({"res":0,"msg":"口令已过期","vs":"saves/a.json"})");
  Server::Load_data("T0KEN");
  Settle();
  EXPECT_TRUE(game->Shows("口令已过期"));
  EXPECT_EQ(server.Count("/saves/a.json"), 0U);
}

}  // namespace
