/*
 * Opens the settings window in a resumed game and checks what it shows, copies, links to and
 * refuses. The fixture supplies the game, its installation and a server whose replies can be set
 * before play starts. The window draws on shared static state, such as the name lock and the
 * server's level limits, which some cases set directly. The sound case uses its own Installation
 * instead, because it needs two runs over one folder.
 */
#include "core/layers.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "save/wallet.h"
#include "shell/settings_controller.h"
#include "support/nodes.h"
#include "support/online_game.h"

namespace {

class SettingsWindow : public OnlineGame {
 protected:
  void Open() { game->Press("MainTop::OnClick_Setting"); }
};

TEST_F(SettingsWindow, ShowsThePlayerAndCopiesTheWholeCode) {
  // The play time is 1 * 3600 + 2 * 60 + 3 = 3723 seconds. The time since regtime is 2 * 86400 +
  // 600 seconds, shown to the minute.
  Play(R"("pkey":"1CR-ABCDE-FGHIJ","gametime":3723,"regtime":1798077000)");
  Open();
  for (const char* text : {"(点击可复制)UID：1CR-A**DE-FGHIJ", "版本：1.2.6",
                           "在线时间 1小时2分3秒", "游戏时间 2天0小时10分"}) {
    EXPECT_TRUE(game->Shows(text));
  }
  game->Press("SettingView::OnCopyAcc");
  EXPECT_EQ(game->Seen().clipboard, "1CR-ABCDE-FGHIJ");
  EXPECT_TRUE(game->Shows("复制成功！"));
}

TEST_F(SettingsWindow, ShowsTheHeadOfTheChosenFigure) {
  // Returns the first matching sprite in the window layer, or an empty string if there is none.
  // The prefix fits both heads, so the comparison with the full name tells them apart.
  const auto head = [] {
    for (const std::string& sprite : SpritesShown(Layers::Get(Layer::kWin))) {
      if (sprite.starts_with("Icon/hero")) return sprite;
    }
    return std::string();
  };
  Play(R"("Hero":{"data":{"lv":1,"body":1}})");
  Open();
  EXPECT_EQ(head(), "Icon/heroine");
  game->Press("SysView::CloseView");
  HeroMould::Ist().ChangeFigure(0);
  Open();
  EXPECT_EQ(head(), "Icon/hero");
}

TEST(SoundSwitches, ActAtOnceAndOutlastARestart) {
  const Installation installation;
  installation.Run([](Game& game) {
    StartFromSave(game, "");
    game.Press("MainTop::OnClick_Setting");
    game.Press("SettingView::OnClickSound");
    EXPECT_TRUE(game.Seen().musicMuted);
    EXPECT_TRUE(SettingMould::SoundBattlePlay);
    // The effect of this press is checked in the next run alone, which sees nothing but what
    // reached the folder.
    game.Press("SettingView::OnClickBattleSound");
  });
  installation.Run([](Game& game) {
    EXPECT_TRUE(game.Seen().musicMuted);
    EXPECT_FALSE(SettingMould::SoundBattlePlay);
  });
}

TEST_F(SettingsWindow, ARenameNeedsTheLockToBeOverAndAThousandGems) {
  Play(R"("name":"云游","Player":{"gem":999})");
  // The lock ends one second from now, so the buttons are out of reach at first and back after the
  // wait of two.
  SettingMould::name_time = TimerModel::NowTime() + 1;
  Open();
  EXPECT_TRUE(game->Shows("名字：云游"));
  EXPECT_FALSE(game->CanPress("SettingView::OnClickName"));
  EXPECT_FALSE(game->CanPress("SettingView::OnClickEditName"));
  game->Wait(2);

  game->Press("SettingView::OnClickEditName");
  EXPECT_TRUE(game->Shows("修改名字需要花费1000钻石"));
  game->Press("Alert::OnClickYes");
  EXPECT_TRUE(game->Toasted("钻石不足!"));
  EXPECT_FALSE(game->CanPress("RegView::OnClick"));

  // Brings the gems from 999 to exactly 1000, which is enough.
  GameMould::Ist().AddGem(1);
  game->Press("SettingView::OnClickEditName");
  game->Press("Alert::OnClickYes");
  EXPECT_TRUE(game->CanPress("RegView::OnClick"));
  // Opening the name window costs nothing yet.
  EXPECT_EQ(GameMould::Ist().gem.Num(), 1000);
}

TEST_F(SettingsWindow, TheServerDecidesFromWhichLevelCodesAndTheGroupAreOffered) {
  Play(R"("Hero":{"data":{"lv":30}})");
  const struct {
    int level, banTime, dataState;
    // The hero is level 30. A limit of 0 offers neither; codes need the limit reached, the group
    // needs it exceeded, so 30 gives codes alone and 29 gives both. A ban or a data state of 1
    // takes away the group but not the codes.
    bool codes, group;
  } cases[] = {{0, 0, 0, false, false}, {31, 0, 0, false, false}, {30, 0, 0, true, false},
               {29, 0, 0, true, true},  {29, 1, 0, true, false},  {29, 0, 1, true, false}};
  for (const auto& gate : cases) {
    Server::gf = Server::qo = gate.level;
    SaveDataModel::banTime = gate.banTime;
    SaveDataModel::data_stat = gate.dataState;
    EXPECT_EQ(SettingContler::OffersGiftCodes(), gate.codes) << gate.level;
    EXPECT_EQ(SettingContler::OffersCommunityGroup(), gate.group) << gate.level;
  }
}

TEST_F(SettingsWindow, AnOverlongNameFromTheSaveLeavesItsCloseButtonOnTheScreen) {
  Play(R"("name":")" + std::string(600, 'W') + '"');
  Open();
  // The press is itself the check, as it reports a failure when the button cannot be reached.
  game->Press("SysView::CloseView");
}

TEST_F(SettingsWindow, TheGroupKeyCannotChangeTheLink) {
  installation.settings["join_group_link"] = "chat://join?k=";
  installation.settings["support_group_number"] = "12345";
  // The hero's level 2 lies above the limit of 1, so the group is offered. The key holds
  // characters that would end or extend a link's query, and they must arrive percent-encoded.
  server.Reply("/server.php", R"({"qo":1,"qk":"a b&c=$(x)#"})");
  Play(R"("Hero":{"data":{"lv":2}})");
  Open();
  game->Press("SettingView::OnClick_JoinQQGroup");
  game->Press("SettingView::OnCopyQQ");
  EXPECT_EQ(game->Seen().links,
            std::vector<std::string>{"chat://join?k=a%20b%26c%3D%24%28x%29%23"});
  EXPECT_EQ(game->Seen().clipboard, "12345");
  EXPECT_FALSE(game->CanPress("SettingView::OnClick_Gift"));
}

}  // namespace
