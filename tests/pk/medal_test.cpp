/*
 * Checks that a medal's level alone decides its stats, price and icon, and that prestige buys
 * levels up to 200. Only the level is saved, so loading has to rebuild the same medal that a new
 * game makes. The tip window offers the upgrade for the player's own medal and hides it for one
 * marked as another player's.
 */
#include "pk/medal.h"

#include "hero/hero.h"
#include "pk/medal_save.h"
#include "pk/views/medal_tip.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

TEST(Medal, ItsLevelDecidesStatsPriceAndTier) {
  // Hit points, attack, defence, speed, damage to bosses, prestige for the next level.
  for (const auto& [level, expected] :
       std::map<int, std::array<int, 6>>{{0, {125, 25, 7, 5, 0, 10}},
                                         {1, {250, 50, 15, 10, 0, 20}},
                                         {2, {375, 75, 22, 15, 400, 30}},
                                         {200, {25125, 5025, 1507, 1005, 10300, 1055}}}) {
    const MedalVo m = *MedalVo::OfLevel(level);
    EXPECT_EQ((std::array{m.mhp, m.atk, m.def, m.spe, m.hurt_boss, m.lim_exp}), expected);
  }
  int tier = 0;
  // Each limit is tested from both sides: the level before it keeps the old tier and the limit
  // itself begins the next.
  for (int firstLevel : {10, 30, 50, 75, 100}) {
    EXPECT_EQ(MedalVo::IconType(firstLevel - 1), tier);
    EXPECT_EQ(MedalVo::IconType(firstLevel), ++tier);
  }
}

TEST(Medal, ANewGamesMedalIsTheOneThatARestartLoads) {
  Game game;
  const int fresh = MedalMould::Ist().data->mhp;
  MedalSve::Load(MedalSve::Fsve());
  EXPECT_EQ(MedalMould::Ist().data->mhp, fresh);

  // A save without a medal loads as level 0 rather than leaving no medal.
  MedalSve::Load(Json::Parse(R"({"data":null})"));
  EXPECT_EQ(MedalSve::Fsve().Dump(), R"({"data":{"lv":0}})");
}

TEST(MedalTip, SpendsPrestigeOnLevelsUpToTheLimit) {
  Game game;
  StartFromSave(game, R"("Medal":{"data":{"lv":199}})");
  const int attack = HeroMould::Ist().data->atk;
  // One short of the 1050 that level 199 asks for, so the amount turns red and no upgrade is
  // possible.
  GameMould::Ist().AddCredit(1049);
  PkMedalTip::Show(MedalMould::Ist().data);
  EXPECT_TRUE(game.Shows("威望: <color=#ff0000>1049</color>/1050"));
  EXPECT_FALSE(MedalMould::Ist().data->CheckUpLevel());

  GameMould::Ist().AddCredit(1);
  // Shown again so that the window picks up the prestige just added.
  PkMedalTip::Show(MedalMould::Ist().data);
  game.Press("PkMedalTip::OnClickLv");
  EXPECT_TRUE(game.Shows("敏捷：200\n    对BOSS伤害增加：103.0%"));
  EXPECT_EQ(GameMould::Ist().credit.Num(), 0);
  EXPECT_GT(HeroMould::Ist().data->atk, attack);

  // Far more than the next price, so the refusal can only come from the level limit.
  GameMould::Ist().AddCredit(5000);
  EXPECT_FALSE(MedalMould::Ist().data->CheckUpLevel());
}

TEST(MedalTip, AnotherPlayersMedalIsOnlyShown) {
  Game game;
  const auto medal = MedalVo::OfLevel(30);
  medal->other = true;
  PkMedalTip::Show(medal);
  EXPECT_TRUE(game.Shows("Lv.30"));
  EXPECT_FALSE(game.Shows("威望"));
  EXPECT_FALSE(game.CanPress("PkMedalTip::OnClickLv"));
}

}  // namespace
