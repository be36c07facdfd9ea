/*
 * Follows a nickname from the input window through the server's reply to the wallet, the save and
 * the player report. The fixture opens the window and types with Enter, then Confirm sets the
 * reply, presses the button and waits for the exchange to finish. Typed text stays in the field
 * between attempts, which several tests rely on.
 */
#include <chrono>
#include <thread>

#include "config/config_manager.h"
#include "core/timers.h"
#include "net/views/nickname_view.h"
#include "save/settings.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

class Nickname : public OnlineGame {
 protected:
  void Enter(const std::string& name) {
    RegView::Show();
    game->Press("input");
    game->Type(name);
  }

  void Confirm(const std::string& reply, int status = 200) {
    // The reply has to be in place before the press, since the press sends the request.
    server.Reply("/reg.php", reply, status);
    game->Press("RegView::OnClick");
    Settle();
  }
};

TEST_F(Nickname, TheFirstIsFreeAndSavedAtOnce) {
  Play(R"("Player":{"gem":1500})");
  Enter("云游");
  Confirm(R"({"res":0,"msg":"名字已存在"})");
  EXPECT_TRUE(game->Toasted("名字已存在"));
  EXPECT_EQ(ConfigManager::nickname, "");

  // No new typing is needed: the refusal left the window open with the name still in it.
  Confirm(R"({"res":1,"msg":"起名成功"})");
  EXPECT_FALSE(RegView::Ist().IsActive());
  EXPECT_EQ(WrittenSave()["name"].AsString(), "云游");
  EXPECT_EQ(server.Last("/player_data.php")["nickname"], "云游");
  EXPECT_EQ(GameMould::Ist().gem.Num(), 1500);
  EXPECT_EQ(SettingMould::name_time, 0);
}

TEST_F(Nickname, OnlyAnAcceptedRenameCostsGemsAndStartsTheLock) {
  Play(R"("name":"旧名","Player":{"gem":1500})");
  Enter("新名");
  Confirm(R"({"res":0})");
  EXPECT_FALSE(RegView::Ist().IsActive());
  EXPECT_EQ(ConfigManager::nickname, "旧名");
  EXPECT_EQ(GameMould::Ist().gem.Num(), 1500);

  // The first rename takes 1000 of the 1500 gems. The second is accepted with 500 and leaves 0,
  // not a negative balance.
  for (const int gemsLeft : {500, 0}) {
    RegView::Show();
    Confirm(R"({"res":1})");
    EXPECT_EQ(GameMould::Ist().gem.Num(), gemsLeft);
  }
  EXPECT_EQ(ConfigManager::nickname, "新名");
  EXPECT_NEAR(static_cast<double>(SettingMould::name_time - TimerModel::NowTime()), 259'200, 1);
}

TEST_F(Nickname, TheLimitCountsCharacters) {
  Play();
  Enter("");
  Confirm("{}");
  EXPECT_TRUE(game->Shows("请输入名字"));
  game->Press("Alert::OnClickYes");
  EXPECT_EQ(server.Count("/reg.php"), 0U);

  // Twenty characters take 60 bytes in UTF-8, so a limit counted in bytes would refuse this name.
  Enter("一二三四五六七八九十一二三四五六七八九十");
  Confirm("{}");
  EXPECT_EQ(server.Count("/reg.php"), 1U);

  // Typing appends to the field, which makes 21 characters; this one alone would be accepted.
  Enter("一");
  Confirm("{}");
  EXPECT_TRUE(game->Shows("不能超过20字符"));
  EXPECT_EQ(server.Count("/reg.php"), 1U);
}

TEST_F(Nickname, TheWindowUnlocksHoweverTheRequestEnds) {
  Play();
  Enter("云游");
  Confirm("", 503);
  Confirm("");
  Confirm("<html>");
  EXPECT_EQ(game->TakeProblems(), 2U);

  // A reply that arrives while the window is closed.
  server.Stall("/reg.php");
  game->Press("RegView::OnClick");
  game->Press("RegView::OnClick");
  game->Press("RegView::CloseView");
  // Three earlier requests plus one: the second press, made while the first was unanswered, sends
  // nothing.
  EXPECT_EQ(server.Count("/reg.php"), 4U);
  server.Reply("/reg.php", R"({"res":0})");
  // Waits up to 500 × 10 ms for the late reply to be logged, running a frame each time so the game
  // can take it in.
  for (int tries = 0; tries < 500 && !game->Logged(R"({"res":0})"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game->Frame();
  }

  RegView::Show();
  Confirm(R"({"res":1})");
  EXPECT_EQ(ConfigManager::nickname, "云游");
}

}  // namespace
