/*
 * Checks the upgrade of the forge table: its price, its waiting time and the windows that show
 * them. The gems are taken at the start, and the new level arrives only after the time has run
 * out, which also passes between two runs of the game.
 */
#include "forge/forge_table.h"

#include "config/tables.h"
#include "forge/views/table_windows.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr auto kTableButton = "MainWin::OnClickUpCrate";

TEST(ForgeTable, AnUpgradeIsPaidAtOnceAndArrivesWhenItsTimeHasPassed) {
  Game game;
  ConfigData::crateLvDic.Put(2, {.id = 2, .time = 90, .cost = 30});
  StartFromSave(game, R"("Player":{"gem":29})");
  game.Press(kTableButton);
  game.Press("CrateUpgradeView::OnClickUp");
  EXPECT_TRUE(game.Shows("需要时间：1分30秒\n需要钻石：30钻石"));
  game.Press("CrateUpView::OnClickUp");
  EXPECT_TRUE(game.Toasted("钻石不足"));

  GameMould::Ist().AddGem(100);
  game.Press("CrateUpView::OnClickUp");
  EXPECT_TRUE(game.Shows("1分30秒后完成进阶"));
  EXPECT_FALSE(CrateMould::Ist().Up_Crate_Crate());
  // 29 + 100 − 30 is 99, so the refused second start took nothing.
  EXPECT_EQ(GameMould::Ist().gem.Num(), 99);
  // 88 and 92 seconds lie two on either side of the 90, which leaves room for the steps in
  // between.
  game.Wait(88);
  EXPECT_EQ(CrateMould::Ist().lv, 1);
  game.Wait(4);
  EXPECT_TRUE(game.Shows("2阶灵匣"));
  EXPECT_TRUE(game.CanPress("CrateUpView::OnClickUp"));
}

TEST(ForgeTable, AnUpgradeRunsOnWhileTheGameIsClosed) {
  Installation installation;
  installation.Run([](Game& game) {
    ConfigData::crateLvDic.Put(2, {.id = 2, .time = 3600});
    StartNewGame(game);
    EXPECT_TRUE(CrateMould::Ist().Up_Crate_Crate());
    // The next run knows only what is saved here.
    SaveNow();
  });
  // A minute of the hour leaves the upgrade pending; the full hour added later outlasts the rest.
  installation.setup.clock += 60;
  installation.Run([](Game& game) {
    PressStart(game);
    game.Press(kTableButton);
    EXPECT_TRUE(game.Shows("后完成进阶"));
  });
  installation.setup.clock += 3600;
  installation.Run([](Game& game) {
    PressStart(game);
    game.Wait(1.1);
    EXPECT_EQ(SaveNow()["Crate"].Dump(), R"({"l":2,"u":2,"t":0})");
  });
}

TEST(ForgeTable, TheTopLevelSaysSo) {
  Game game;
  // The row asks for no gems, so only the top level can refuse the upgrade.
  ConfigData::crateLvDic.Put(50, {.id = 50});
  StartFromSave(game, R"("Crate":{"l":50,"u":50})");
  game.Press(kTableButton);
  game.Press("CrateUpgradeView::OnClickUp");
  EXPECT_TRUE(game.Shows("已经达到上限"));
  EXPECT_FALSE(CrateMould::Ist().Up_Crate_Crate());
}

TEST(ForgeTable, ALevelIsDescribedByItsBonusChancesAndSkills) {
  // 250 and 350 are 2.5% and 3.5%, and both go to the even neighbour: 2 and 4.
  EXPECT_EQ(CrateUpView::ShowStr({.id = 15, .price = 250, .c3 = 250, .c5 = 350}),
            "打造的装备售价提高<color=#00ff00>2</color>%\n"
            "<color=#ffffff>有概率打造出普通品质装备\n</color>"
            "<color=#00ff00>有概率打造出优秀品质装备\n</color>"
            "<color=#00a2ff>有概率打造出精良品质装备\n</color>"
            "<color=#ff99ff>2%概率打造出稀有品质装备\n</color>"
            "<color=#ffba00>4%概率打造出传奇品质装备\n</color>"
            "<color=#ff0000>绝世装备有概率附带技能-百步穿杨</color>");
  EXPECT_EQ(CrateUpView::ShowStr({.id = 14}).find("技能"), std::string::npos);
}

}  // namespace
