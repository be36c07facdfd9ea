/*
 * Checks how a pet's level, star and aptitude turn into stats, bonuses, prices and saved JSON. The
 * plain tests write straight into the shared singletons and call the rule under test, while those
 * that need rolls, windows or loading first start a Game from a fragment of save JSON. The pet bag
 * holds the owned pets, and the single fighting record holds the training, so fielding a pet joins
 * the two. Expected values are worked out by hand in small tables of cases.
 */
#include <fmt/core.h>

#include "config/tables.h"
#include "hero/hero.h"
#include "items/reward_entry.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pets/pet_save.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

std::shared_ptr<PetBagVo> Pet(int body, int zz) { return std::make_shared<PetBagVo>(body, zz); }

// Returns the live record rather than a copy, so tests can set level, star or experience on it
// before calling a rule.
PetVo& Record() { return *PetMould::Ist().pet; }

// Puts a new pet in the bag and fields it, so the bag entry and the fighting record refer to the
// same animal.
void Field(int body, int zz) {
  const auto pet = Pet(body, zz);
  PetBagMould::Ist().AddData(pet);
  PetBagMould::Ist().FightPet(pet);
}

TEST(Pet, StatsComeFromTheLevelAndFromTheStarScaledByAptitude) {
  ConfigData::petStarDic.Put(1, {.star = 1, .atk = 3, .def = 5, .mhp = 101});
  const struct {
    int level, star, zz;
    std::array<int, 4> stats;
  } cases[] = {
      {0, 0, 0, {12, 2, 0, 0}},
      {1, 0, 0, {27, 5, 1, 1}},
      {100, 0, 0, {1512, 302, 90, 60}},
      // 151.5, 4.5 and 7.5 go to the even neighbour.
      {1, 1, 250, {27 + 152, 5 + 4, 1 + 8, 1}},
      {1, 1, 200, {27 + 141, 5 + 4, 1 + 7, 1}},
  };
  for (const auto& c : cases) {
    PetVo pet;
    pet.Config(1, c.level, c.star, Pet(1, c.zz));
    EXPECT_EQ((std::array{pet.mhp, pet.atk, pet.def, pet.spe}), c.stats) << c.level << " " << c.zz;
  }
}

TEST(Pet, AptitudeGivesATierAndSpecialAttributes) {
  const struct {
    int body, zz, tier;
    const char* text;
  } cases[] = {
      {1, 99, 0, "特殊属性：无"},
      {1, 100, 1, "特殊属性：无"},
      {1, 199, 2, "特殊属性：无"},
      {1, 200, 3, "特殊属性：\n    血量加成：+5%\n"},
      {77, 244, 3, "特殊属性：\n    血量加成：+5%\n"},
      {2, 245, 5, "特殊属性：\n    攻击加成：+5%\n    击晕概率：+5%\n"},
      {4, 299, 5, "特殊属性：\n    防御加成：+5%\n    受伤减免：+5%\n"},
      {3, 300, 6, "特殊属性：\n    防御加成：+5%\n    闪避概率：+5%\n    反击概率：+5%\n"},
      {5, 245, 5, "特殊属性：\n    血量加成：+5%\n    闪避概率：+5%\n"},
      {6, 300, 6, "特殊属性：\n    攻击加成：+5%\n    伤害增加：+5%\n    反击概率：+5%\n"},
  };
  for (const auto& c : cases) {
    const PetBagVo pet(c.body, c.zz);
    EXPECT_EQ(static_cast<int>(pet.GetZZColor()), c.tier) << c.zz;
    EXPECT_EQ(PetBagMould::GetSpecialStr(pet), c.text);
  }
}

TEST(Pet, ALevelPressBuysOneLevelOrSpendsAllTheHerbs) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int level;
    int64_t exp;
    int herbs, levelAfter;
    int64_t expAfter;
    int herbsAfter;
  } cases[] = {
      // Level 1 costs 10.
      {1, 0, 0, 1, 0, 0},     {1, 2, 7, 1, 9, 0},           {1, 2, 8, 2, 0, 0},
      {1, 0, 500, 2, 0, 490}, {3000, 0, 500, 3000, 0, 500}, {1, 10LL - kMost, kMost, 2, 0, 0},
  };
  for (const auto& c : cases) {
    Record().Config(1, c.level, 1, Pet(1, 100));
    Record().exp = c.exp;
    GameMould::Ist().candy.SetNum(c.herbs);
    PetMould::Ist().Up_Level_PM();
    EXPECT_EQ(Record().level, c.levelAfter) << c.herbs;
    EXPECT_EQ(Record().exp, c.expAfter) << c.herbs;
    EXPECT_EQ(GameMould::Ist().candy.Num(), c.herbsAfter) << c.herbs;
  }
}

TEST(Pet, AStarCostsThePriceOfTheStarBeingLeft) {
  ConfigData::petStarDic.Put(1, {.star = 1, .exp = 50});
  ConfigData::petStarDic.Put(2, {.star = 2, .exp = 80});
  const struct {
    int star, pills, starAfter, pillsAfter;
  } cases[] = {{1, 49, 1, 49}, {1, 50, 2, 0}, {2, 100, 3, 20}, {100, 999, 100, 999}};
  for (const auto& c : cases) {
    Record().Config(1, 1, c.star, Pet(1, 100));
    GameMould::Ist().dan.SetNum(c.pills);
    PetMould::Ist().Up_Star();
    EXPECT_EQ(Record().star, c.starAfter) << c.pills;
    EXPECT_EQ(GameMould::Ist().dan.Num(), c.pillsAfter) << c.pills;
  }
}

TEST(PetBag, FieldingAnotherPetKeepsTheTraining) {
  Field(1, 100);
  EXPECT_EQ(Record().level, 1);
  EXPECT_EQ(Record().star, 1);
  // Training is set by hand to values that a reset to level 1 and star 1 could not produce.
  Record().Config(1, 40, 7, Record().zzvo);
  Record().exp = 5;

  Field(2, 200);
  EXPECT_EQ(PetSve::ParseVo(Record()).Dump(), R"({"body":2,"lv":40,"exp":5,"star":7,"zz":200})");
  // The new pet's 5% attack bonus is held in hundredths of a percent, so it reads 500.
  EXPECT_EQ(Record().atk_per, 500);
  EXPECT_EQ(PetBagMould::Ist().list[0]->pos, PET_POS::bag);
  // The list holds two pets, but the fielded one is not counted as being in the bag.
  EXPECT_EQ(PetBagMould::Ist().BagNum(), 1);
}

TEST(PetBag, ReleasePaysOnceAndSparesTheFightingPet) {
  PetBagMould& bag = PetBagMould::Ist();
  Field(1, 100);
  EXPECT_EQ(bag.SellPet_PB(bag.GetCurrentVo()), 0);
  // The payment is the aptitude times a factor that grows with it: 150 pays double, 245 triple and
  // 300 fourfold. A negative aptitude pays 0 instead of taking pills away.
  for (const auto& [zz, pills] :
       {std::pair{99, 99}, {150, 300}, {245, 735}, {300, 1200}, {-50, 0}}) {
    const auto pet = Pet(2, zz);
    // The empty entry comes first to show that a reward without a pet adds nothing and does not
    // stop the next one.
    bag.Add_List_GM({MixVo(), MixVo(nullptr, {}, pet)});
    EXPECT_EQ(bag.SellPet_PB(pet), pills);
    EXPECT_EQ(bag.SellPet_PB(pet), 0);
  }
  // 99 + 300 + 735 + 1200 makes 2334. This and the list size hold only if the test starts with no
  // pills and an empty bag.
  EXPECT_EQ(GameMould::Ist().dan.Num(), 2334);
  EXPECT_EQ(bag.list.size(), 1U);
}

TEST(PetBag, ADungeonPetsAptitudeFollowsTheFightingPetsStar) {
  Game game;
  StartFromSave(game, R"("Set":null)");
  const struct {
    int star, roll, zz;
  } cases[] = {{0, 0, 60}, {1, 50, 130}, {10, 0, 80}, {11, 0, 100}, {100, 50, 310}};
  for (const auto& c : cases) {
    Record().star = c.star;
    game.ForceRolls({c.roll});
    PetBagMould::Ist().AddRandomPet(3);
    EXPECT_EQ(PetBagMould::Ist().list.back()->zz, c.zz);
    EXPECT_TRUE(game.Shows(fmt::format("资质：{0}", c.zz)));
  }
}

TEST(PetSave, LoadsSortedBySpeciesAndTheFightingPetReachesTheHero) {
  Game game;
  // The record names species 9, but the list entry with pos 2 is the one fielded, so the save
  // comes back with body 2. The experience is too large for 32 bits.
  StartFromSave(game, R"("Pet":{"body":9,"lv":12,"exp":5000000000,"star":3,"list":[)"
                      R"({"body":3,"pos":1,"zz":70},{"body":1,"pos":1,"zz":80},)"
                      R"({"body":2,"pos":2,"zz":245}]})");
  EXPECT_EQ(SaveNow()["Pet"].Dump(), R"({"body":2,"lv":12,"exp":5000000000,"star":3,"list":[)"
                                     R"({"body":1,"pos":1,"zz":80},{"body":2,"pos":2,"zz":245},)"
                                     R"({"body":3,"pos":1,"zz":70}]})");
  // An aptitude of 245 gives species 2 its 5% stun chance, which reaches the hero as 500.
  EXPECT_EQ(HeroMould::Ist().data->jh, 500);

  // The written form carries the aptitude, so a record read back from it can rebuild the bonuses
  // without the bag.
  const auto copy = PetSve::ParsePetVo(PetSve::ParseVo(Record()));
  for (const auto& [key, member] : kAttributeFields) {
    EXPECT_EQ((*copy).*member, Record().*member) << key;
  }
}

TEST(PetSave, ALoadedRecordWithoutAPetStillGivesTheStatsOfLevelZero) {
  Game game;
  StartFromSave(game, R"("Pet":{"body":0,"lv":0,"exp":0,"star":0,"list":null})");
  const BasePro* block = HeroMould::Ist().data->petPro.get();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ((std::array{block->mhp, block->atk, block->def, block->spe}),
            (std::array{12, 2, 0, 0}));
}

TEST(PetSave, AnOldSaveIsRefundedByTheStarOfItsPet) {
  Game game;
  StartFromSave(game, R"("version":12002,"Pet":{"lv":1,"star":58})");
  EXPECT_EQ(GameMould::Ist().dan.Num(), 222'000);
  // Saving writes the current version number, so the refund does not match the old version again
  // on the next load.
  EXPECT_EQ(SaveNow()["version"].AsInt(), 12006);
}

}  // namespace
