/*
 * Plays through the hero's windows by pressing their controls and reading the text on screen, then
 * compares that with the shared hero. It covers the choice of figure, the assigning and resetting
 * of points, and the panel that shows experience. The windows hold pending choices of their own,
 * which reach the hero on confirmation.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "core/shell_requests.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

HeroVo& Hero() { return *HeroMould::Ist().data; }

TEST(FigureChoice, HoldsTheFightUntilThePlayerHasChosen) {
  Game game;
  PressStart(game);
  game.Wait(8);
  // Held by reference, so the last check reads the enemy's health as it is after the choice.
  const BattleUnit& enemy = BattleMould::Ist().monster;
  EXPECT_EQ(enemy.hp, enemy.mhp);

  game.Press("SelectHeroView::OnSelect(1)");
  EXPECT_TRUE(game.Shows("当前选择：女"));
  game.Press("SelectHeroView::OnClickOk");
  game.Wait(4);
  EXPECT_EQ(Hero().body, 1);
  EXPECT_LT(enemy.hp, enemy.mhp);
}

TEST(PointsWindow, PendingPointsCountOnlyOnceConfirmed) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":4,"fp":6,"phy":4,"str":4,"agi":4}})");
  ShellRequests::openAssignView();
  game.Press("AssignView::OnClickAll(2)");
  // The six free points already went to agi, so this press finds none left and phy stays at +0.
  game.Press("AssignView::OnClickPlus(0)");
  EXPECT_TRUE(game.Shows("敏捷：4 +6"));
  EXPECT_TRUE(game.Shows("体质：4 +0"));

  for (const char* control : {"All(2)", "Minus(2)", "Plus(2)", "Default"}) {
    game.Press(std::string("AssignView::OnClick") + control);
  }
  // Default replaced the pending +6 agi with a 2/3/1 split, yet the hero still holds 6 points
  // until OK is pressed.
  EXPECT_EQ(Hero().fp, 6);
  game.Press("AssignView::OnClickOk");
  EXPECT_EQ((std::array{Hero().phy, Hero().str, Hero().agi, Hero().fp}), (std::array{6, 7, 5, 0}));
}

TEST(PointsWindow, AResetNeedsLevelTwoAndItsPrice) {
  struct Case {
    int level, gems, gemsAfter, freeAfter;
  };
  Game game;
  StartNewGame(game);
  ShellRequests::openAssignView();
  // Level 1 has nothing to reset, 99 gems fall one short of the price, and at level 5 a paid reset
  // frees (5 − 1) × 2 = 8 points.
  for (const Case& c : {Case{1, 150, 150, 0}, {5, 99, 99, 0}, {5, 100, 0, 8}}) {
    Hero() = HeroVo(c.level);
    GameMould::Ist().gem.SetNum(c.gems);
    game.Press("AssignView::OnClickReset");
    game.Press("Alert::OnClickYes");
    EXPECT_EQ(GameMould::Ist().gem.Num(), c.gemsAfter);
    EXPECT_EQ(Hero().fp, c.freeAfter);
  }
  EXPECT_TRUE(game.Toasted("钻石不足!"));
}

TEST(HeroPanels, TheExperienceBarFollowsALevelUp) {
  Game game;
  StartNewGame(game);
  ShellRequests::openEquipView();
  EXPECT_TRUE(game.Shows("50/100(50%)"));
  // 50 + 105 = 155; level 1 takes 100, leaving 55 of 220. The window was opened beforehand, so it
  // has to redraw itself.
  Hero().AddExp(105);
  EXPECT_TRUE(game.Shows("55/220(25%)"));
  EXPECT_TRUE(game.Shows("血量：" + std::to_string(Hero().mhp)));
  game.Press("HeroView::OnClickAdd");
  EXPECT_TRUE(game.Shows("可分配的潜能点：2"));
}

}  // namespace
