// Whole fights, on the clock of the battle screen.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "engine/engine.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"
#include "support/play.h"

namespace {

// The stage boss, against a hero whom the test is still free to change.
class Fight : public testing::Test {
 protected:
  Fight() {
    StartNewGame(game);
    MonMould::Ist().BossBattle();
    MonMould::Ist().AutoBattle_MM();
    // So much health keeps ordinary blows from ending the fight. Tests that need a death lower it
    // themselves.
    hero.hp = enemy.hp = hero.mhp = enemy.mhp = 100000;
    // A roll equal to the dodge chance still misses, so even a chance of 0 can miss; one point of
    // mz takes that away.
    hero.equipSkill.mz = enemy.equipSkill.mz = 1;
    // The list records each end of a fight, so comparing it with a single entry also proves that
    // the fight ended only once.
    BattleMould::crgEvent_battle_over.Add([this](bool win) { outcomes.push_back(win); });
  }

  // Who loses health, in order: h for the hero and e for the enemy.
  std::string NextWounds(size_t count) {
    std::string wounds;
    // The limit of 600 frames makes a stalled fight return a short string instead of hanging the
    // test.
    for (int frame = 0; frame < 600 && wounds.size() < count; ++frame) {
      const int64_t heroBefore = hero.hp;
      const int64_t enemyBefore = enemy.hp;
      game.Frame();
      if (enemy.hp < enemyBefore) wounds += 'e';
      if (hero.hp < heroBefore) wounds += 'h';
    }
    return wounds;
  }

  Game game;
  BattleUnit& hero = BattleMould::Ist().hero;
  BattleUnit& enemy = BattleMould::Ist().monster;
  std::vector<bool> outcomes;
};

TEST_F(Fight, TheSidesTakeTurnsOnceASecond) {
  EXPECT_EQ(NextWounds(1), "e");
  const double start = Engine::GameTime();
  EXPECT_EQ(NextWounds(6), "hehehe");
  // Six wounds in three seconds are one every half second, so each side strikes once a second.
  EXPECT_NEAR(Engine::GameTime() - start, 3, 0.15);
}

TEST_F(Fight, AStunCostsOneStrike) {
  hero.jh = 10000;
  NextWounds(1);
  // Only the first blow stuns. The enemy then misses one turn, which puts two e's in a row before
  // the usual alternation returns.
  hero.jh = 0;
  EXPECT_EQ(NextWounds(3), "ehe");
}

TEST_F(Fight, AComboStrikesAgainBeforeTheEnemyCan) {
  hero.equipSkill.lj = 10000;
  EXPECT_EQ(NextWounds(4), "eeee");
}

TEST_F(Fight, ACounterIsAnExtraStrikeThatLandsAtOnce) {
  NextWounds(1);
  hero.fj = 10000;
  EXPECT_EQ(NextWounds(1), "h");
  hero.fj = 0;
  const double start = Engine::GameTime();
  EXPECT_EQ(NextWounds(1), "e");
  // The counter lands after 0.4 seconds instead of the usual half second. The hero's regular
  // strike still follows, hence the "ehe" below.
  EXPECT_NEAR(Engine::GameTime() - start, 0.4, 0.05);
  EXPECT_EQ(NextWounds(3), "ehe");
}

TEST_F(Fight, ThornsAndACounterWinOnlyOnce) {
  NextWounds(1);
  hero.fj = hero.equipSkill.fs = 10000;
  enemy.hp = 1;
  NextWounds(1);
  game.Wait(1);
  // The fight is already won here; one more end of turn must not pay the gem or raise the stage
  // again.
  BattleMould::Ist().Turn_End();
  EXPECT_EQ(outcomes, std::vector{true});
  EXPECT_EQ(MonMould::Ist().lv, 2);
  EXPECT_EQ(GameMould::Ist().gem.Num(), 10);
}

TEST_F(Fight, ThornsAndACounterCostGoldOnlyOnce) {
  GameMould::Ist().Add_Gold(2000);
  enemy.fj = enemy.equipSkill.fs = 10000;
  hero.hp = 1;
  NextWounds(1);
  game.Wait(1);
  EXPECT_EQ(outcomes, std::vector{false});
  EXPECT_EQ(GameMould::Ist().gold.Num(), 1450);
  EXPECT_LT(hero.hp, 0);
  // The health is below zero by now, and the screen must not print the negative number.
  EXPECT_FALSE(game.Shows(std::to_string(hero.hp) + "/100000"));
}

TEST_F(Fight, IsLostWhenBothFall) {
  hero.hp = enemy.hp = 0;
  BattleMould::Ist().Turn_End();
  EXPECT_EQ(outcomes, std::vector{false});
}

TEST_F(Fight, AReplacedFightDropsTheBlowInTheAir) {
  NextWounds(1);
  game.Wait(0.3);
  // The next blow is due half a second after the last, so at 0.3 seconds it is still on its way
  // when the new fight begins.
  MonMould::Ist().BattleZWBoss_MM(MakeBoss(MON_TYPE::spiritField, 1));
  game.Wait(1.5);
  EXPECT_EQ(hero.hp, hero.mhp);
  EXPECT_TRUE(game.Shows("【野兽王】"));
}

TEST(BattleScreen, NothingPilesUpOverManyFights) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":200,"phy":200,"str":200,"agi":200}})");
  game.Press("BattleView::OnClickAuto");
  game.Wait(60);
  const Engine::Census early = Engine::TakeCensus();
  game.Wait(300);
  EXPECT_GT(MonMould::Ist().lv, 20);
  // A number or a message may be in the air.
  EXPECT_LT(Engine::TakeCensus().nodes, early.nodes + 40);
}

}  // namespace
