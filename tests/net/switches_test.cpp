/*
 * Checks the switches the server sends and what they set off: the update prompt, the announcement
 * and a new fetch after long play. Start brings in the first replies, and some tests then feed
 * more straight into ConfigWeb::RecvData. Switch values stay until a reply names them again, while
 * the prompt is decided afresh from each reply.
 */
#include "net/switches.h"

#include "net/server.h"
#include "net/views/update_prompt.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

using Switches = OnlineGame;

TEST_F(Switches, AReplyOverwritesOnlyTheKeysItCarries) {
  server.Reply("/server.php",
               R"({"sver":3,"vd":4,"pd":0,"sd":1,"qk":"KEY","gf":30,"qo":50,"ad":[21,30]})");
  Start();
  ConfigWeb::RecvData(R"({"gm":1})");
  // An empty reply is accepted and changes nothing.
  ConfigWeb::RecvData("");
  EXPECT_EQ((std::vector{Server::sver, Server::v, Server::UpPlayer, Server::UpLoad, Server::gf,
                         Server::qo, Server::gm}),
            (std::vector{3, 4, 0, 1, 30, 50, 1}));
  EXPECT_EQ(Server::qqKey, "KEY");
}

TEST_F(Switches, TheVersionsDecideWhetherAnUpdateIsOfferedOrForced) {
  installation.settings["store_link"] = "store://game";
  Start();
  const struct {
    const char* reply;
    bool shown;
    bool closable;
  } cases[] = {
      {R"({"version":12006,"fver":12006})", false, false},
      {R"({"fver":12007})", true, false},
      {R"({"version":12007})", true, true},
      {R"({})", false, false},
      {R"({"version":1,"black":1})", true, false},
  };
  for (const auto& [reply, shown, closable] : cases) {
    // Closes the prompt left by the previous case, so that what is seen comes from this reply.
    ToUpdate::Ist().CloseView();
    ConfigWeb::RecvData(reply);
    EXPECT_EQ(static_cast<bool>(game->Shows("有新版本更新\n是否立即更新？")), shown) << reply;
    EXPECT_EQ(game->CanPress("ToUpdate::OnCloseClick"), closable) << reply;
  }

  game->Press("ToUpdate::OnClickYes");
  GameMould::platform = PLATFORM::ALT_STORE;
  game->Press("ToUpdate::OnClickYes");
  // The prompt stayed open for both presses, but the one made under ALT_STORE opened no link, so a
  // single entry remains.
  EXPECT_EQ(game->Seen().links, std::vector<std::string>{"store://game"});
}

TEST_F(Switches, TheAnnouncementIsShownAndItsBlockListForcesTheUpdate) {
  server.Reply("/notice.php", R"({"tran":1,"msg":"今晚维护{0}","bs":"A1,LOCALKEY"})");
  Start();
  EXPECT_TRUE(game->Shows("今晚维护{0}"));
  EXPECT_EQ(SaveDataModel::Black, ",,A1,LOCALKEY");
  game->Press("NoticeView::CloseView");

  // The save's key is on the list received before, so starting from it brings up the prompt
  // without a way to close it.
  StartFromSave(*game, R"("lkey":"LOCALKEY")");
  EXPECT_TRUE(game->CanPress("ToUpdate::OnClickYes"));
  EXPECT_FALSE(game->CanPress("ToUpdate::OnCloseClick"));
}

TEST_F(Switches, AreFetchedAgainOnAResumeAfterThreeHoursOfPlay) {
  Play();
  game->Away(20'000);
  game->Wait(1);
  EXPECT_EQ(server.Count("/server.php"), 1U) << "Time in the background does not count.";

  // Moves the last fetch back by three hours of play, 3 × 3600 = 10,800 seconds; the short absence
  // then supplies the resume.
  Server::loginTime -= 10'800;
  game->Away(1);
  game->Wait(1);
  EXPECT_EQ(server.Count("/server.php"), 2U);
}

}  // namespace
