/*
 * Checks how the hero's stats are summed from bonus blocks and how power, levels, free points and
 * the save follow from them. Some tests fill a separate HeroVo and call Calculate themselves; the
 * others change the shared hero held by HeroMould. Expected values are written out as numbers, so
 * a changed formula shows up as a failed sum.
 */
#include "hero/hero.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/growth.h"
#include "core/messages.h"
#include "hero/hero_save.h"
#include "pets/fighting_pet.h"
#include "support/play.h"

namespace {

HeroVo& Hero() { return *HeroMould::Ist().data; }

std::array<int, 4> Stats(const BasePro& block) {
  return {block.mhp, block.atk, block.def, block.spe};
}

TEST(Hero, PointsAndBlocksAddUpBeforeThePercentages) {
  HeroVo hero;
  EXPECT_EQ(Stats(hero), (std::array{250, 30, 13, 12}));

  hero.equipPro = {.phy = 2, .mhp = 100, .atk_per = 2500};
  hero.ringPro = {.str = 3, .mhp_per = 1000, .bj = 300};
  hero.petPro = std::make_shared<BasePro>(BasePro{.def = 1, .bj = 200});
  hero.medalPro = std::make_shared<BasePro>(BasePro{.agi = 4});
  hero.xianPro = {.atk = 6};
  hero.godPro = {.spe = 5, .spe_per = 5000};
  // Before percentages: mhp 250 + 100 + 2 phy × 50 = 450, atk 30 + 6 + 3 str × 10 = 66, spe 12 + 5
  // + 4 agi × 2 = 25. The _per fields count ten-thousandths, so 2500 adds 25%.
  hero.Calculate();
  // 450 × 1.1; 66 × 1.25 = 82.5 and 25 × 1.5 = 37.5 go to their even neighbours.
  EXPECT_EQ(Stats(hero), (std::array{495, 82, 20, 38}));
  EXPECT_EQ(hero.bj, 500);
}

TEST(Hero, PowerRisesWithEveryFightingStat) {
  const int plain = HeroVo().power;
  for (const auto member :
       {&BasePro::mhp, &BasePro::atk, &BasePro::def, &BasePro::spe, &BasePro::hurt_add,
        &BasePro::hurt_rec, &BasePro::sb, &BasePro::bj, &BasePro::jh, &BasePro::fj}) {
    HeroVo hero;
    hero.equipPro.*member = 100;
    hero.Calculate();
    EXPECT_GT(hero.power, plain);
  }
}

TEST(Hero, OnlyARiseInPowerDuringPlayIsAnnounced) {
  Game game;
  int notices = 0;
  MessageModel::Event_PowerChange.Add([&](PowerChangeVo) { ++notices; });
  // Power rises here before play begins, so neither this recalculation nor the start of the game
  // may send a notice.
  Hero().ringPro.atk = 5;
  HeroMould::Ist().Update_Hero_HM();
  StartNewGame(game);
  EXPECT_EQ(notices, 0);

  PetMould::Ist().pet->atk += 7;
  PetMould::crgEvent_DataChange.Invoke();
  EXPECT_EQ(notices, 1);
}

TEST(Hero, LevelsGrantPointsAndEveryTenthIsAnnouncedOnTheWay) {
  Game game;
  int levelUps = 0;
  HeroMould::crgEvent_LevelUp.Add([&] { ++levelUps; });
  Hero().AddExp(99);
  EXPECT_EQ(Hero().level, 1);

  // The leading 1 completes the 100 of level 1, the next eight terms fill levels 2 to 9, and 7 is
  // left over. Nine levels give 9 × 2 = 18 points.
  Hero().AddExp(1 + 220 + 360 + 530 + 850 + 1250 + 1750 + 2340 + 3030 + 7);
  EXPECT_EQ(Hero().level, 10);
  EXPECT_EQ(Hero().exp, 7);
  EXPECT_EQ(Hero().fp, 18);
  EXPECT_EQ(Hero().str, 10);
  EXPECT_EQ(levelUps, 2);
}

TEST(Hero, TheLastLevelKeepsExperienceUpToTenBars) {
  Game game;
  Hero() = HeroVo(299);
  const int64_t bar = GD::HeroExp(300);
  Hero().AddExp(Hero().exp_lim + 10 * bar - 1);
  EXPECT_EQ(Hero().level, 300);
  // The cap is tested before adding: from one short of ten bars the first 5 still goes in, the
  // second is dropped.
  Hero().AddExp(5);
  Hero().AddExp(5);
  EXPECT_EQ(Hero().exp, 10 * bar + 4);
}

TEST(Hero, PointsThatAreNotThereAreNotAssigned) {
  Game game;
  Hero().fp = 4;
  // With 4 points free, 2 + 2 + 1 is too many, 5 − 1 hides a negative share, and the last sum
  // would wrap to 1 in 32 bits.
  for (const auto& [phy, str, agi] : {std::array{2, 2, 1}, {5, -1, 0}, {INT_MAX, INT_MAX, 3}}) {
    Hero().AssignFp(phy, str, agi);
    EXPECT_EQ(Hero().fp, 4);
  }
  Hero().AssignFp(1, 2, 1);
  EXPECT_EQ(Stats(Hero()), (std::array{300, 50, 16, 14}));
}

TEST(HeroSave, KeepsItsKeysInOrderAndRefusesOtherShapes) {
  const std::string text =
      R"({"data":{"lv":12,"exp":5000000000,"body":1,"fp":3,"phy":20,"str":15,"agi":12}})";
  HeroSve::Load(Json::Parse(text));
  EXPECT_EQ(Hero().mhp, 1200);
  EXPECT_EQ(HeroSve::Fsve().Dump(), text);

  for (const char* broken : {"{}", R"({"data":{"lv":"9"}})", R"({"data":[]})"}) {
    EXPECT_THROW(HeroSve::Load(Json::Parse(broken)), JsonError) << broken;
  }
}

TEST(HeroSave, ExtremeValuesStillPlay) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":-2147483648,"exp":9223372036854775807,
      "fp":2147483647,"phy":2147483647,"str":-2147483648,"agi":2147483647}},
      "Mon":{"l":-20,"ts":-9223372036854775808},"Status":{"ts":9223372036854775807})");
  game.Wait(10);
  EXPECT_EQ(Hero().level, 300);
}

}  // namespace
