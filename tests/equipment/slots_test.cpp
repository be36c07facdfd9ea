/*
 * Checks the paid upgrades of equipment slots: refining for gold, stars for gems, their limits and
 * their place in the save. An upgrade belongs to the slot, so it can be bought while nothing is
 * worn there, and a worn item takes over the result.
 */
#include "equipment/slots.h"

#include "config/tables.h"
#include "equipment/equipment_save.h"
#include "equipment/slot_controller.h"
#include "save/wallet.h"
#include "support/equipment.h"
#include "support/event_count.h"
#include "support/game.h"

namespace {

void LoadSlots(std::string_view list) { ForgeSve::Load(Json::Parse(list)); }
int RefineOf(int type) { return ForgeMould::Ist().Get_Data_FM(type)->refine; }

TEST(Slots, TheRefinePriceGrowsInStepsOfThree) {
  // Up to level 6 the price changes at multiples of three; from 30 to 32 it moves with each level.
  for (const auto& [level, gold] :
       {std::pair{0, 10}, {2, 10}, {3, 23}, {5, 23}, {6, 40}, {30, 543}, {31, 547}, {32, 551}}) {
    EXPECT_EQ(ForgeMould::RefineNeed_FM(level), gold) << level;
  }
}

TEST(Slots, AStarCostsTheNextRowsGems) {
  Game game;
  ConfigData::starDic.Put(1, {.id = 1, .per = 1000, .cost = 100});
  ForgeContler::Ist().NewGameData();
  const EventCount equipmentChanges(EquipMould::crgEvent_EquipChange);

  GameMould::Ist().AddGem(99);
  EXPECT_FALSE(ForgeMould::Ist().UpStar_FM(4));
  GameMould::Ist().AddGem(1);
  EXPECT_TRUE(ForgeMould::Ist().UpStar_FM(4));
  EXPECT_EQ(GameMould::Ist().gem.Num(), 0);
  EXPECT_EQ(ForgeMould::Ist().StarNums_FM(), 1);
  EXPECT_EQ(ForgeMould::Ist().Get_Data_FM(EQUIP_TYPE::ring)->next_star->id, 2);
  EXPECT_EQ(*equipmentChanges, 0) << "nothing is worn there";
}

TEST(Slots, NothingRisesAboveItsLimit) {
  Game game;
  // With a row for star 41 in the table, it is the limit that refuses the upgrade and not a
  // missing row.
  ConfigData::starDic.Put(41, {.id = 41});
  LoadSlots(R"({"list":[{"t":1,"s":40,"r":1250}]})");
  GameMould::Ist().gold.SetNum(INT64_MAX);
  EXPECT_FALSE(ForgeMould::Ist().UpStar_FM(1));
  EXPECT_FALSE(ForgeMould::Ist().UpRefine_FM(1));
}

TEST(Slots, RefiningAllRaisesTheLowestWornSlotWhileGoldLasts) {
  Game game;
  LoadSlots(R"({"list":[{"t":3,"s":0,"r":3},{"t":2,"s":0,"r":0},{"t":1,"s":0,"r":3}]})");
  const auto weapon = Wear(MakeItem(1));
  Wear(MakeItem(3));

  // Pays three raises at 23 and leaves 22, one short of a fourth.
  GameMould::Ist().Add_Gold(3 * 23 + 22);
  ForgeMould::Ist().AllRefine_FM();
  // Slot 2 is the lowest but not worn, so it stays at 0. The tie at 3 goes to slot 1, then slot 3
  // follows, then slot 1 again.
  EXPECT_EQ((std::array{RefineOf(1), RefineOf(2), RefineOf(3)}), (std::array{5, 0, 4}));
  EXPECT_EQ(GameMould::Ist().gold.Num(), 22);
  EXPECT_EQ(weapon->atk, 5 + 5);

  GameMould::Ist().Add_Gold(1'000'000);
  ForgeMould::Ist().AllRefine_FM();
  // Gold is plentiful now, yet one call stops after twelve raises.
  EXPECT_EQ((std::array{RefineOf(1), RefineOf(2), RefineOf(3)}), (std::array{11, 0, 10}));
}

TEST(Slots, ASlotMissingFromTheSaveKeepsWhatIsPaidForIt) {
  Game game;
  GameMould::Ist().Add_Gold(10);
  EXPECT_TRUE(ForgeMould::Ist().UpRefine_FM(5));
  EXPECT_EQ(ForgeSve::Fsve().Dump(), R"({"list":[{"t":5,"s":0,"r":1}]})");
}

}  // namespace
