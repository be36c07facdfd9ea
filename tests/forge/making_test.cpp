/*
 * Checks the rules of making without its windows: iron cost, quality roll, affixes and skills, the
 * sell filter, experience and the save. The table's row gives the chances of the qualities, the
 * quality decides the affixes and whether a skill can appear, and the filter then decides between
 * selling and offering. Most tests call one of these steps directly; Add_Equip runs a whole make.
 */
#include "forge/making.h"

#include <climits>

#include "config/tables.h"
#include "core/attribute_text.h"
#include "equipment/equipment.h"
#include "forge/forge_save.h"
#include "forge/forge_table.h"
#include "items/reward_entry.h"
#include "save/wallet.h"
#include "support/game.h"

namespace {

void UseTable(const Base_crateLv& row) {
  ConfigData::crateLvDic.Put(row.id, row);
  // Both levels are set alike, as in a save with no upgrade running.
  CrateMould::Ist().lv = CrateMould::Ist().upLv = row.id;
}

EquipVo ItemOfQuality(int quality) {
  EquipVo item;
  item.Config(1, 101, quality, 1);
  return item;
}

TEST(Making, CostAndStoreCapacityFollowTheMakeLevel) {
  Game game;
  // The capacity is 300 times the cost up to level 13 and 5000 times from 14 on: 115 × 300 is
  // 34,500 and 130 × 5000 is 650,000. Results too large for an int stay at INT_MAX.
  const struct {
    int level, cost, capacity;
  } cases[] = {{1, 5, 1500},       {6, 30, 9000},
               {7, 40, 12'000},    {10, 70, 21'000},
               {11, 85, 25'500},   {13, 115, 34'500},
               {14, 130, 650'000}, {15, 145, 725'000},
               {16, 160, 800'000}, {INT_MAX, INT_MAX, INT_MAX}};
  for (const auto& [level, cost, capacity] : cases) {
    MakeMould::Ist().Config(level);
    EXPECT_EQ(MakeMould::Ist().CostStone_MM(), cost) << level;
    EXPECT_EQ(MakeMould::Ist().MAX_STONE_NUM(), capacity) << level;
  }
}

TEST(Making, TheLowestRollsGiveTheBestQualities) {
  Game game;
  // The chances are laid out from quality 6 downward: 5 takes the rolls 0 to 4, 15 takes 5 to 19,
  // 30 takes 20 to 49 and 50 the rest. Quality 2 has no chance and so no roll.
  UseTable({.id = 3, .c0 = 50, .c1 = 30, .c2 = 0, .c3 = 15, .c6 = 5});
  for (const auto& [roll, quality] :
       {std::pair{0, 6}, {4, 6}, {5, 3}, {19, 3}, {20, 1}, {49, 1}, {50, 0}, {99, 0}}) {
    game.ForceRolls({roll});
    EXPECT_EQ(MakeMould::ColorQuality(), quality) << roll;
  }
}

TEST(Making, QualityDecidesTheNumberAndSizeOfAffixes) {
  Game game;
  const struct {
    int quality, count, lowest;
  } cases[] = {{0, 0, 0},   {1, 1, 100}, {2, 1, 200}, {3, 2, 200},
               {4, 2, 300}, {5, 3, 300}, {6, 3, 400}};
  for (const auto& [quality, count, lowest] : cases) {
    for (int sample = 0; sample < 100; ++sample) {
      EquipVo item = ItemOfQuality(quality);
      MakeMould::RandSp(item);
      int affixes = 0;
      for (const AttributeLine& line : kAffixLines) {
        const int value = item.*line.member;
        // Zero means that the item lacks this affix; a rolled one is at least 100.
        if (value == 0) continue;
        ++affixes;
        ASSERT_TRUE(value >= lowest && value <= lowest + 90 && value % 10 == 0) << value;
      }
      ASSERT_EQ(affixes, count) << quality;
    }
  }
}

TEST(Making, OneRedItemInFiveCarriesASkillThatTheTableKnows) {
  Game game;
  const struct {
    int table, quality, highestSkill;
  } cases[] = {{14, 6, 0}, {15, 6, 1}, {22, 6, 8}, {22, 5, 0}};
  for (const auto& [table, quality, highestSkill] : cases) {
    CrateMould::Ist().lv = table;
    int skilled = 0;
    int highest = 0;
    for (int sample = 0; sample < 2000; ++sample) {
      EquipVo item = ItemOfQuality(quality);
      MakeMould::RandSp(item);
      if (item.skill_id == 0) continue;
      ++skilled;
      highest = std::max(highest, item.skill_id);
      ASSERT_TRUE(item.skill_lv >= 1 && item.skill_lv <= 5);
    }
    EXPECT_EQ(highest, highestSkill) << table;
    // One in five of 2000 is 400. The standard deviation is about 18, so a tolerance of 70 is
    // nearly four times that and chance failures are rare.
    EXPECT_NEAR(skilled, highestSkill > 0 ? 400 : 0, 70) << table;
  }
}

TEST(Making, TheFilterSellsByQualityAffixOrSkillLevel) {
  Game game;
  // The item's one affix is bj, which is flag 7 of "ap". In "sk" the position is the skill level,
  // with 0 for an item that has no skill, so five flags reach up to level 4 and level 5 is kept.
  const struct {
    const char* filter;
    int quality, skillLevel;
    bool sold;
  } cases[] = {
      {R"({})", 0, 0, false},
      {R"({"sc":2})", 2, 0, true},
      {R"({"sc":2})", 3, 0, false},
      {R"({"ap":[0,0,0,0,0,0,0,1,0,0]})", 6, 0, true},
      {R"({"ap":[1,1,1,1,1,1,1,0,1,1]})", 6, 0, false},
      {R"({"sk":[1,0,0,0,0]})", 6, 0, true},
      {R"({"sk":[1,0,0,0,0]})", 6, 1, false},
      {R"({"sk":[0,0,0,0,1]})", 6, 4, true},
      {R"({"sk":[1,1,1,1,1]})", 6, 5, false},
  };
  for (const auto& [filter, quality, skillLevel, sold] : cases) {
    // Each filter names at most one key, so the choices of the row before must be cleared first.
    MakeSve::Reset();
    MakeSve::Load(Json::Parse(filter));
    EquipVo item = ItemOfQuality(quality);
    item.bj = 300;
    item.skill_lv = skillLevel;
    EXPECT_EQ(MakeMould::CheckSellState(item), sold) << filter;
  }
}

TEST(Making, ASoldItemPaysItsPriceAndMakeExperience) {
  Game game;
  // Only quality 2 has a chance, so the item is sure to fall under the limit set below.
  UseTable({.id = 2, .price = 2500, .c0 = 0, .c2 = 1});
  MakeMould::SellChange(2);
  GameMould::Ist().stone.SetNum(9);
  MakeMould::Ist().Add_Equip();
  // 1.25 × 2 × 5 is 12.5, which goes to the even neighbour.
  EXPECT_EQ(GameMould::Ist().gold.Num(), 12);
  EXPECT_TRUE(game.Toasted("打造经验 +5，出售<color=#00a2ff>精良</color>品质装备金币+ 12"));

  // The 4 iron left are one short of the cost, so this call makes nothing and earns nothing.
  MakeMould::Ist().Add_Equip();
  EXPECT_EQ(GameMould::Ist().stone.Num(), 4);
  EXPECT_EQ(MakeMould::Ist().exp, 5);
}

TEST(Making, OneGainRaisesAtMostElevenLevelsAndNonePastTheTop) {
  Game game;
  MakeMould& making = MakeMould::Ist();
  // The first two levels need 100 and 220, which leaves 7 towards the next.
  making.AddExp_MM(100 + 220 + 7);
  EXPECT_EQ(making.level, 3);
  EXPECT_EQ(making.exp, 7);
  making.AddExp_MM(1'000'000'000'000);
  EXPECT_EQ(making.level, 14);
  // The huge gain above raised eleven levels, from 3 to 14, and its rest was kept, so even a gain
  // of 0 raises eleven more.
  making.AddExp_MM(0);
  EXPECT_EQ(making.level, 25);

  making.Config(299);
  making.AddExp_MM(0);
  EXPECT_EQ(making.level, 300);
  // At the top, experience is still taken while it is below ten times the need: the first 5 is
  // added and ends 4 above that mark, the second is refused.
  making.exp = 10 * making.exp_lim - 1;
  making.AddExp_MM(5);
  making.AddExp_MM(5);
  EXPECT_EQ(making.level, 300);
  EXPECT_EQ(making.exp, 10 * making.exp_lim + 4);
}

TEST(Making, SpareIronSellsForTheAveragePriceOfWhatItWouldMake) {
  Game game;
  UseTable({.id = 2, .price = 5000, .c0 = 3, .c4 = 1});
  const std::vector<MixVo> paid = MakeMould::Ist().SellStone(50);
  // 1.5 × (3/4 × 1 + 1/4 × 5) × 50
  EXPECT_EQ(GameMould::Ist().gold.Num(), 150);
  EXPECT_EQ(MakeMould::Ist().exp, 50);
  ASSERT_EQ(paid.size(), 2U);
  // The entry with id 4 carries the experience and the one with id 2 the gold, matching what was
  // booked above.
  EXPECT_EQ(std::pair(paid[0].Id(), paid[0].gvo->num), std::pair(4, 50));
  EXPECT_EQ(std::pair(paid[1].Id(), paid[1].gvo->num), std::pair(2, 150));
}

TEST(Making, StoredFlagListsAreCutOrFilledToTheirLength) {
  Game game;
  // "ap" is filled up to ten flags, with null read as 0, and "sk" is cut after five.
  MakeSve::Load(Json::Parse(
      R"({"l":3,"e":7,"sc":1,"ap":[1,null,1],"sk":[0,1,0,0,1,1,1],"smsg":false,"am":true})"));
  // The experience limit is not in the save; it follows from the loaded level 3.
  EXPECT_EQ(MakeMould::Ist().exp_lim, 360);
  EXPECT_EQ(MakeSve::Fsve().Dump(),
            R"({"l":3,"e":7,"sc":1,"ap":[1,0,1,0,0,0,0,0,0,0],"sk":[0,1,0,0,1],)"
            R"("smsg":false,"am":true})");
}

}  // namespace
