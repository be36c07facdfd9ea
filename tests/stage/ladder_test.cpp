/*
 * Checks the numbers of the monsters, the order of the fights on the ladder and what a death
 * costs. Win and Lose end the running fight at once by emptying one side's health and ending the
 * turn, so the cases do not depend on the hero's strength. After that a case looks at the next
 * enemy, the ladder's state and the screen.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "save/wallet.h"
#include "stage/income_buff.h"
#include "stage/stage_ladder.h"
#include "support/play.h"

namespace {

MonMould& Ladder() { return MonMould::Ist(); }
MON_TYPE Enemy() { return BattleMould::Ist().monster.type; }

std::array<int, 4> Stats(const BasePro& block) {
  return {block.mhp, block.atk, block.def, block.spe};
}

// Wins the running fight and waits for the next.
void Win(Game& game) {
  // The health must be gone before Turn_End, which then settles the fight as won.
  BattleMould::Ist().monster.hp = 0;
  BattleMould::Ist().Turn_End();
  game.Wait(1.6);
}

// Does not wait, so the caller sees the moment of death with the countdown still running.
void Lose() {
  BattleMould::Ist().hero.hp = 0;
  BattleMould::Ist().Turn_End();
}

TEST(Monsters, GrowWithTheirLevel) {
  EXPECT_EQ(Stats(Ladder().NewMon()), (std::array{179, 23, 3, 2}));
  EXPECT_EQ(Stats(Ladder().NewBoss()), (std::array{275, 35, 4, 3}));
  EXPECT_EQ(Stats(MakeBoss(MON_TYPE::stageBoss, 100)), (std::array{3987, 777, 227, 151}));
  // The levels stand on both sides of a change in growth: from 125 to 126 the attack rises by 325,
  // from 2999 to 3000 by 7550.
  for (const auto& [level, attack] : {std::pair{125, 965},
                                      {126, 1290},
                                      {2999, 142520},
                                      {3000, 150070},
                                      {3001, 157625},
                                      {5000, 400100}}) {
    EXPECT_EQ(MakeBoss(MON_TYPE::petDungeon, level).atk, attack) << level;
  }
}

TEST(Monsters, ABossHasThreeDifferentAffixes) {
  // The expected kinds follow the last three digits plus one, moving on past a kind already taken
  // and from 10 back to 1. So 211 gives 3, 2, then 2 again, which becomes 3 and then 4; 999 gives
  // 10, 1, 2.
  const std::map<int, std::array<int, 3>> kinds = {
      {1, {1, 2, 3}}, {100, {2, 1, 3}}, {1234, {3, 4, 5}}, {999, {10, 1, 2}}, {211, {3, 2, 4}}};
  for (const auto& [stage, expected] : kinds) EXPECT_EQ(MonVo::NewSp(stage), expected) << stage;

  MonVo boss;
  boss.ConSp(1234);
  EXPECT_EQ(boss.hurt_add, 4900);
  boss.ConSp(3789);
  EXPECT_EQ((std::array{boss.bj, boss.jh, boss.fj}), (std::array{6000, 6000, 6000}));
}

TEST(Ladder, TheChallengedBossComesNextAndOpensTheNextStage) {
  Game game;
  StartNewGame(game);
  game.Press("BattleView::OnClickBoss");
  EXPECT_TRUE(game.Shows("即将挑战BOSS..."));
  // The challenge does not break off the ordinary fight; it has to be won before the boss appears.
  Win(game);
  EXPECT_FALSE(game.CanPress("BattleView::OnClickBoss"));
  game.Press("BattleView::OnClickMonInfo");
  EXPECT_TRUE(game.Shows("血量：275\n攻击：35\n防御：4\n速度：3"));

  // Read before the win, because the win itself pays.
  const int iron = GameMould::Ist().stone.Num();
  Win(game);
  EXPECT_TRUE(game.Shows("第2关"));
  EXPECT_EQ(Enemy(), MON_TYPE::ordinary);
  // Half a minute of the new stage's income comes on top.
  EXPECT_GE(GameMould::Ist().stone.Num(), iron + 11);
}

TEST(Ladder, AutoBossAlternatesUntilTheLastStage) {
  Game game;
  StartFromSave(game, R"("Mon":{"l":3998})");
  game.Press("BattleView::OnClickAuto");
  // The wins lead to the boss of 3998, an ordinary enemy at 3999, its boss, then an ordinary enemy
  // at 4000. There the alternation stops, and asking for a boss directly changes nothing either.
  for (const bool boss : {true, false, true, false, false}) {
    Win(game);
    EXPECT_EQ(Enemy() == MON_TYPE::stageBoss, boss);
  }
  Ladder().BossBattle();
  EXPECT_EQ(Ladder().state, MON_STATE::normal);
  EXPECT_EQ(Ladder().lv, 4000);
  EXPECT_EQ(Ladder().stone, 6020);
}

TEST(Ladder, ADungeonFightDisarmsTheBossAndReportsToItsFeature) {
  Game game;
  StartNewGame(game);
  std::string heard;
  // Replaces the entry for this type of fight, so the outcomes are written to the string instead.
  MonMould::outcomeHandlers[MON_TYPE::petDungeon] = {[&] { heard += "won "; },
                                                     [&] { heard += "lost "; }};
  Ladder().ChangeAuto_MM(true);
  Ladder().BattleZWBoss_MM(MakeBoss(MON_TYPE::petDungeon, 5));
  Win(game);
  EXPECT_EQ(Enemy(), MON_TYPE::ordinary);
  EXPECT_FALSE(Ladder().autoToBoss);
  Ladder().BattleZWBoss_MM(MakeBoss(MON_TYPE::petDungeon, 5));
  Lose();
  // The loss is already in the string although Lose does not wait, so the report comes within
  // Turn_End.
  EXPECT_EQ(heard, "won lost ");
}

TEST(Death, CostsGoldBlocksTheScreenAndRevivesByItself) {
  Game game;
  StartFromSave(game, R"("Mon":{"l":10})");
  GameMould::Ist().Add_Gold(300);
  Ladder().ChangeAuto_MM(true);
  Ladder().AutoBattle_MM();
  Lose();
  EXPECT_TRUE(game.Shows("挑战失败\n5秒后自动复活"));
  EXPECT_TRUE(game.Shows("死亡损失300金币"));
  // The death window covers the buttons beneath it.
  EXPECT_FALSE(game.CanPress("BattleView::OnClickAuto"));

  // Just longer than the five seconds announced, and with no button pressed.
  game.Wait(5.1);
  EXPECT_FALSE(game.Shows("挑战失败"));
  EXPECT_EQ(Enemy(), MON_TYPE::ordinary);
  EXPECT_FALSE(Ladder().autoToBoss);
}

TEST(Death, IsFreeUnderTheBuff) {
  Game game;
  StartNewGame(game);
  GameMould::Ist().Add_Gold(300);
  StatusMould::Set_exp_rate(60);
  Lose();
  EXPECT_FALSE(game.Shows("死亡损失"));
  // Revives at once instead of waiting for the countdown.
  game.Press("Relive::OnClickYes");
  EXPECT_EQ(GameMould::Ist().gold.Num(), 300);
  EXPECT_GT(BattleMould::Ist().hero.hp, 0);
}

}  // namespace
