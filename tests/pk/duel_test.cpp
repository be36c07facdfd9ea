/*
 * Checks duels from choosing an opponent to the prestige paid, with the day's counters and the
 * timed arrival of new opponents. PkMould keeps the three opponents and both counters as static
 * state, which tests set directly to reach a case. Without a server the opponents are mirrors of
 * the hero at 85 percent. The clock tests jump through the day to meet the twenty-minute and
 * midnight limits.
 */
#include "battle/battle.h"
#include "core/timers.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "net/server.h"
#include "pk/duels.h"
#include "pk/medal.h"
#include "save/wallet.h"
#include "stage/stage_controller.h"
#include "support/online_game.h"
#include "support/opponents.h"

namespace {

TEST(Duels, WithNoServerAHeroFightsMirrorsAndRaisesTheMedal) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":100,"phy":100,"str":300,"agi":100}})");
  game.Wait(1.5);
  game.Press("MainWin::OpenSubView(4)");
  game.Press("MainWin::OnClickPk");
  game.Wait(0.2);
  EXPECT_TRUE(game.Shows("玩家  100级"));
  // Index 2 is the third opponent on the list. Once fought it is gone, which is why the same press
  // fails further down.
  game.Press("VsPlayer::OnClick", 2);
  EXPECT_FALSE(game.CanPress("VsList::CloseView"));
  game.Wait(30);
  // A win at level 100 is worth 20 prestige, doubled because double rewards are left.
  EXPECT_TRUE(game.Shows("挑战胜利，获得40威望！"));
  EXPECT_EQ(BattleMould::Ist().monster.kind, UNIT_KIND::monster);

  game.Press("Alert::OnClickYes");
  game.Press("MainWin::OnClickPk");
  EXPECT_TRUE(game.Shows("我的威望：40\n今日奖励次数：14/15\n双倍奖励次数：4/5"));
  EXPECT_FALSE(game.TryPress("VsPlayer::OnClick", 2));
  game.Press("HeroMedal::OnClickTip");
  game.Press("PkMedalTip::OnClickLv");
  EXPECT_EQ(MedalMould::Ist().data->level, 1);
  // The medal's first level costs 10 of the 40 prestige.
  EXPECT_TRUE(game.Shows("我的威望：30\n"));
}

TEST(Duels, PrestigeFollowsTheLevelTheOutcomeAndWhatIsLeftOfTheDay) {
  struct Case {
    int level, rewarded, doubled;
    bool win;
    int prestige;
    const char* dialog;
  };
  Game game;
  StartFromSave(game, HeroOfLevel(100));
  for (const Case& c :
       {Case{150, 15, 5, true, 60, "挑战胜利，获得60威望！"},
        Case{150, 11, 1, false, 30, "挑战失败，获得30威望！"},
        Case{150, 10, 0, false, 15, "挑战失败，获得15威望！"},
        Case{109, 1, 0, true, 20, "获得20威望"}, Case{110, 1, 0, true, 22, "获得22威望"},
        Case{3, 1, 0, true, 20, "获得20威望"}, Case{200, 0, 0, true, 0, "挑战胜利！"}}) {
    GameMould::Ist().credit.SetNum(0);
    PkMould::today_cre = c.rewarded;
    PkMould::doubl_cre = c.doubled;
    PkMould::player1 = std::make_shared<OtherPlayerVo>();
    PkMould::player1->hero->level = c.level;
    PkMould::Ist().Pk(PkMould::player1);
    PkMould::Ist().BattleEnd(c.win);
    // Ending the same duel twice must neither pay twice nor use up a second rewarded duel.
    PkMould::Ist().BattleEnd(c.win);
    EXPECT_TRUE(game.Shows(c.dialog));
    EXPECT_EQ(GameMould::Ist().credit.Num(), c.prestige);
    EXPECT_EQ(PkMould::today_cre, std::max(c.rewarded - 1, 0));
  }
}

TEST(Duels, TheMirrorIsWeakerHasNoCharmsAndLeavesThePlayersItemsAlone) {
  Game game;
  StartFromSave(game, kVeteran);
  // A copy, so that clearing the charm blocks and recalculating does not touch the player's own
  // hero.
  HeroVo bare = *HeroMould::Ist().data;
  bare.xianPro = bare.godPro = {};
  bare.Calculate();
  const Opponent mirror = PkMould::MySelf();
  for (const auto stat : {&BasePro::mhp, &BasePro::atk, &BasePro::def, &BasePro::spe}) {
    // Integer division drops the fraction, as the mirror's own scaling does.
    EXPECT_EQ((*mirror->hero).*stat, bare.*stat * 85 / 100);
  }
  // The mirror's medal is marked as another player's. The mark must not land on the medal the
  // player owns.
  EXPECT_FALSE(MedalMould::Ist().data->other);

  // This slot had no record when the mirror was made.
  const auto gloves = EquipMould::Ist().CurEquipUsed_EM(3);
  const int before = gloves->atk;
  // Making the mirror must not cut the player's gloves off from their slot, so a forge record
  // added later still raises their attack.
  ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(3, 5, 0));
  EXPECT_GT(gloves->atk, before);
}

TEST(Duels, ARestartKeepsTheCountersAndTellsAMirrorFromAnEmptySlot) {
  const std::string section =
      R"({"cd":1798251600,"dc":2,"tc":9,"ts":1798300800,"fp":0,"d1":null,"d2":{"name":"Li"}})";
  Game game;
  StartFromSave(game, HeroOfLevel(120) + R"(,"pk":)" + section);
  game.Wait(2);
  EXPECT_FALSE(PkMould::player0);
  EXPECT_EQ(PkMould::player1->hero->level, 120);
  EXPECT_EQ(PkMould::player2->nickname, "Li");
  EXPECT_EQ(SaveNow()["pk"].Dump(), section);
}

using DuelClock = OnlineGame;

TEST_F(DuelClock, OpponentsComeEveryTwentyMinutesWhileShownAndRewardsEveryDay) {
  constexpr int64_t kTenOClock = 1798250400;
  // Seven minutes past the hour. Opponents change on whole multiples of twenty minutes, so the
  // next change falls at 1200 seconds and not at 420 + 1200.
  installation.setup.clock = kTenOClock + 420;
  server.Reply("/pkdata.php", R"({"d0":null})");
  Play(HeroOfLevel(100));
  MonContler::Ist().OpenVsView();
  game->Wait(2);
  EXPECT_TRUE(game->Shows("功能未开启"));
  EXPECT_EQ(server.Count("/pkdata.php"), 0U);
  EXPECT_EQ(PkMould::next_cd, kTenOClock + 1200);

  Server::pk = 1;
  game->Wait(5);
  EXPECT_EQ(server.Count("/pkdata.php"), 1U);
  PkMould::today_cre = PkMould::doubl_cre = 0;
  game->Press("VsList::CloseView");
  // This passes the change at twenty past with the list closed. The next time moves on to forty
  // past, but the request waits until the list is shown again.
  game->Away(800);
  game->Wait(2);
  EXPECT_EQ(PkMould::next_cd, kTenOClock + 2400);
  EXPECT_EQ(server.Count("/pkdata.php"), 1U);
  MonContler::Ist().OpenVsView();
  Settle();
  EXPECT_EQ(server.Count("/pkdata.php"), 2U);

  // Stops three seconds before midnight. The short wait stays on the old day and the longer one
  // crosses over, which refills both counters.
  game->Away(static_cast<double>(kTenOClock + 14 * 3600 - 3 - TimerModel::NowTime()));
  game->Wait(1.5);
  EXPECT_EQ(PkMould::today_cre, 0);
  game->Wait(3);
  EXPECT_TRUE(game->Shows("今日奖励次数：15/15\n双倍奖励次数：5/5"));
}

}  // namespace
