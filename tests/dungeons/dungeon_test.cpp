/*
 * Plays the pet, beast and pattern dungeons on small tables of its own and checks tries, ladder,
 * payment and saves. The fixture fills the tables, starts a hero of level 100 from a save and
 * opens the menu page with the dungeon buttons. Some tests go through the windows; others set the
 * static fields or call the reward methods directly. A win moves winLv to the end of the row
 * fought, and winLv in turn decides which row comes next.
 */
#include "beasts/soul.h"
#include "core/timers.h"
#include "dungeons/dungeons.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "pets/pet_bag.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

class Dungeons : public testing::Test {
 protected:
  Dungeons() {
    auto& pets = ConfigData::petBossDic;
    pets.Clear();
    pets.Put(2, {.id = 2, .level = 50, .start = 50, .end = 150, .diff = 1, .egg = 3, .dan = 100});
    pets.Put(1, {.id = 1, .level = 10, .start = 10, .end = 49, .diff = 1, .egg = 1, .dan = 9});
    ConfigData::zwBossDic.Clear();
    ConfigData::zwBossDic.Put(1, {.level = 80, .diff = 1, .end = 89, .zwsp = 2, .zwsj = 103});
    ConfigData::xhBossDic.Clear();
    ConfigData::xhBossDic.Put(
        1, {.level = 150, .end = 159, .diff = 1, .exp = 200, .num = 2, .c5 = 400, .c6 = 100});
    StartFromSave(game, R"("Hero":{"data":{"lv":100}})");
    game.Wait(1.1);
    game.Press("MainWin::OpenSubView(4)");
  }

  static HeroVo& Hero() { return *HeroMould::Ist().data; }
  static int Pills() { return GameMould::Ist().dan.Num(); }

  void WinThePetDungeon() {
    game.Press("MainWin::OnClickPetBossView");
    game.Press("PetBossView::OnClick");
    // Long enough for the fight to end. PetAddView is closed so that the presses after it reach
    // the reward window.
    game.Wait(10);
    game.Press("PetAddView::CloseView");
  }

  Game game;
};

TEST_F(Dungeons, TriesRefillOnTheClockAndCatchUpWithTimeAway) {
  EXPECT_EQ(PetBossMould::num, 2);
  EXPECT_EQ(XianHunBossMould::num, 2);
  EXPECT_EQ(ZWBossMould::num, 6);

  const struct {
    int tries;
    int64_t dueIn;
    int triesAfter;
    int64_t dueInAfter;
  } cases[] = {
      {1, 1, 1, 1},          {1, 0, 2, 7200},
      {1, -20'000, 4, 1600}, {5, -20'000, 6, -12'800},
      {6, -20'000, 6, 7200}, {-2'000'000'000, -7200, -1'999'999'998, 7200},
  };
  for (const auto& c : cases) {
    PetBossMould::num = c.tries;
    PetBossMould::next_cd = TimerModel::NowTime() + c.dueIn;
    PetBossMould::Ist().OnTimer();
    EXPECT_EQ(PetBossMould::num, c.triesAfter) << c.tries;
    EXPECT_EQ(PetBossMould::next_cd - TimerModel::NowTime(), c.dueInAfter) << c.tries;
  }
}

TEST_F(Dungeons, TheLadderClimbsARowPerWinButNotAboveTheHero) {
  const struct {
    int won, heroLevel, row;
  } cases[] = {{0, 1, 1}, {0, 200, 1}, {49, 49, 1}, {49, 200, 2}, {150, 40, 1}, {150, 200, 0}};
  for (const auto& c : cases) {
    PetBossMould::winLv = c.won;
    EXPECT_EQ(PetBossMould::GetCrDg(c.heroLevel, true)->id, c.row) << c.won << " " << c.heroLevel;
  }
}

TEST_F(Dungeons, TheWindowRefusesALowLevelNoTriesAndAFinishedLadder) {
  Hero().level = 9;
  game.Press("MainWin::OnClickPetBossView");
  EXPECT_TRUE(game.Shows("达到10级可以挑战"));
  EXPECT_TRUE(game.Shows("后次数+1"));
  EXPECT_FALSE(game.CanPress("PetBossView::OnClick"));

  Hero().level = 200;
  PetBossMould::num = 0;
  game.Wait(1.1);
  game.Press("PetBossView::OnClick");
  EXPECT_TRUE(game.Toasted("副本尚未刷新"));

  // With tries at the limit, the refusal below can come only from the finished ladder.
  PetBossMould::num = 6;
  PetBossMould::winLv = 150;
  game.Wait(1.1);
  EXPECT_FALSE(game.Shows("后次数+1"));
  game.Press("PetBossView::OnClick");
  EXPECT_TRUE(game.Toasted("功能未开启"));
}

TEST_F(Dungeons, APetWinPaysPillsAndAPetAndAVideoTriplesOnlyThePills) {
  WinThePetDungeon();
  EXPECT_EQ(Pills(), 9);
  // 49 is the end of row 1, not its level.
  EXPECT_EQ(SaveNow()["PetBoss"]["w"].AsInt(), 49);
  EXPECT_EQ(PetBossMould::num, 1);

  game.Press("Reward::OnClickAd");
  game.Wait(10);
  EXPECT_EQ(Pills(), 27);
  EXPECT_EQ(PetBagMould::Ist().list.size(), 1U);
  game.Press("Reward::OnClickYes");
  EXPECT_FALSE(game.Shows("获得奖励"));
}

TEST_F(Dungeons, TheRowFoughtIsPaidThoughTheHeroGainsALevel) {
  PetBossMould::winLv = 150;
  Hero().level = 150;
  // At level 150 the hero may fight row 2 again. At 151 the ladder is finished, so looking the row
  // up again when paying would find nothing to pay.
  ASSERT_TRUE(PetBossMould::Ist().IntoDungeon());
  Hero().level = 151;
  game.Wait(10);
  EXPECT_EQ(PetBossMould::winLv, 150);
  EXPECT_GE(Pills(), 100);
}

TEST_F(Dungeons, ALossCostsNoTry) {
  // Replaces row 1 with an enemy far too strong for this hero.
  ConfigData::petBossDic.Put(1, {.level = 10, .end = 49, .diff = 4000, .dan = 9});
  ASSERT_TRUE(PetBossMould::Ist().IntoDungeon());
  game.Wait(4);
  EXPECT_TRUE(game.Shows("挑战失败"));
  game.Wait(20);
  EXPECT_EQ(PetBossMould::num, 2);
  EXPECT_EQ(PetBossMould::winLv, 0);
}

TEST_F(Dungeons, EachPaysItsGoodsWithTheBonusOfTheRelics) {
  // Bonuses are in ten-thousandths: 5000 adds a half, 1000 a tenth and 2000 a fifth.
  Hero().dan_add = 5000;
  Hero().god_add = 1000;
  Hero().piece_add = 2000;

  // Half of 9 is rounded to the even 4.
  PetBossMould::Get_Reward();
  EXPECT_EQ(Pills(), 9 + 4);

  // A type and a quality roll for each soul, then the pills.
  game.ForceRolls({2, 99, 5, 500, 199});
  XianHunBossMould::Get_Reward();
  EXPECT_EQ(XianHunMould::Ist().CountNum(2, 6), 1);
  EXPECT_EQ(XianHunMould::Ist().CountNum(5, 1), 1);
  EXPECT_EQ(GoodsMould::Ist().GetNum(30), 219 + 22);

  // The surplus crystals, then the fragments.
  game.ForceRolls({10, 16, 16});
  ZWBossMould::Get_Reward_ZW();
  EXPECT_EQ(GameMould::Ist().piece.Num(), 110 + 22);
  EXPECT_EQ(GoodsMould::Ist().GetNum(16), 2);
}

TEST_F(Dungeons, TheBeastAndPatternFightsReachTheirOwnDungeons) {
  // The pattern row starts at level 150, above the fixture's hero.
  Hero().level = 150;
  for (const auto& [open, fight] :
       {std::pair{"MainWin::OnClickBossView", "ZWBossView::OnClick"},
        {"MainWin::OnClickXianHunBossView", "XianHunBossView::OnClick"}}) {
    game.Press(open);
    game.Press(fight);
    game.Wait(10);
    game.Press("Reward::OnClickYes");
  }
  const Json save = SaveNow();
  EXPECT_EQ(save["ZW"]["w"].AsInt(), 89);
  EXPECT_EQ(save["ZW"]["n"].AsInt(), 5);
  EXPECT_EQ(save["XianHunBoss"]["w"].AsInt(), 159);
  EXPECT_EQ(save["XianHunBoss"]["n"].AsInt(), 1);
}

}  // namespace
