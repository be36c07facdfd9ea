/*
 * Checks equipment from base stats through slot bonuses, wearing, selling and skills to the save
 * format. Bonuses belong to the slot: a ForgeVo handed to ForgeMould carries slot, stars and
 * refine level, and the item worn there takes them over without a further call. Rows put into
 * ConfigData fix the numbers that a test counts on.
 */
#include "support/equipment.h"

#include "config/tables.h"
#include "equipment/equipment_save.h"
#include "equipment/quality.h"
#include "save/wallet.h"
#include "support/event_count.h"
#include "support/game.h"

namespace {

std::array<int, 4> Stats(const BasePro& block) {
  return {block.mhp, block.atk, block.def, block.spe};
}

TEST(Equipment, BaseStatsFollowQualityLevelAndRolls) {
  Game game;
  struct Case {
    int quality;
    int level;
    float roll;
    std::array<int, 4> stats;
  };
  for (const Case& c : {
           Case{0, 1, 0, {25, 5, 1, 1}},
           Case{6, 10, 1, {186, 37, 11, 7}},
           Case{3, 300, 2, {3786, 757, 227, 151}},
           Case{0, 3, 0, {50, 10, 3, 2}},
           // A quality outside the table counts 1, on either side.
           Case{7, 1, 0, {27, 5, 1, 1}},
           Case{-1, 1, 0, {27, 5, 1, 1}},
       }) {
    EXPECT_EQ(Stats(*MakeItem(1, c.quality, c.level, c.roll)), c.stats) << c.quality;
  }
  EXPECT_EQ(QuMMould::ColorPrize(-1), 1);
}

TEST(Equipment, TheSlotAddsItsStarsAndRefineLevel) {
  Game game;
  // per counts ten-thousandths, so 2500 is the 25% shown in the text below.
  ConfigData::starDic.Put(3, {.id = 3, .per = 2500});
  const auto item = Wear(MakeItem(1, 6, 10, 1));
  item->bj = 625;
  ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(1, 3, 10));

  // Each sum is base, star part and refine part: a quarter of 37 is 9.25, cut down to 9, and ten
  // refine levels add 10 attack.
  EXPECT_EQ(Stats(*item), (std::array{186 + 46 + 50, 37 + 9 + 10, 11 + 2 + 3, 7 + 1 + 2}));
  EXPECT_EQ(
      item->GetAttrString(" ", 1, 6),
      "<color=#00ff00> 血量：186  +25%\n 攻击：37  +25%\n 防御：11  +25%\n 速度：7  +25%</color>\n"
      "<color=#ff0000> 暴击概率：+6.3%</color>");

  // An empty ForgeVo takes the slot's bonuses away, which leaves the base attack once Calculate
  // has run.
  item->otherVo = std::make_shared<ForgeVo>();
  item->Calculate();
  EXPECT_EQ(item->atk, 37);
}

TEST(Equipment, TheStarBonusIsCutDownInSinglePrecision) {
  Game game;
  const auto item = Wear(MakeItem(1, 0, 7));
  ASSERT_EQ(item->initPro.mhp, 100);
  // Doubles would give 28 and 53.
  for (const auto& [per, bonus] : {std::pair{2900, 29}, {5300, 52}}) {
    ConfigData::starDic.Put(1, {.id = 1, .per = per});
    ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(1, 1, 0));
    // No Calculate is needed here, as storing the slot's data already updates the worn item.
    EXPECT_EQ(item->starPro.mhp, bonus);
  }
}

TEST(Equipment, WearingReplacesTheSlotsItemAndWornItemsAreNotSold) {
  Game game;
  EquipMould& worn = EquipMould::Ist();
  const auto first = Wear(MakeItem(1));
  const auto boots = Wear(MakeItem(8));
  const auto second = MakeItem(1, 0, 3);
  first->price = 30;
  second->price = 500;
  const EventCount changes(EquipMould::crgEvent_EquipChange);

  EXPECT_EQ(worn.Change_Data_EM(second), first);
  // Wearing the same item again replaces nothing and raises no event, so the count stays at 1.
  EXPECT_EQ(worn.Change_Data_EM(second), nullptr);
  EXPECT_EQ(*changes, 1);
  // The replaced item leaves the list and the new one goes to its end, behind the boots.
  EXPECT_EQ(worn.list, (EquipList{boots, second}));
  EXPECT_EQ(worn.CalcHeroEquip_EM().mhp, 25 + 50);

  worn.SellEquip_EM(second, true);
  worn.SellEquip_EM(first, true);
  // Only the 30 for the item taken off arrives; the 500 of the worn one is not paid.
  EXPECT_EQ(GameMould::Ist().gold.Num(), 30);
}

TEST(Equipment, AnItemOnOfferGetsWhatItsSlotGainedMeanwhile) {
  Game game;
  const auto item = MakeItem(1);
  ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(1, 0, 10));
  EXPECT_EQ(Wear(item)->atk, 5 + 10);
}

TEST(Equipment, TheBestSkillOfEachKindCountsAndTheFirstWinsATie) {
  Game game;
  for (const Base_equip_skill row : {Base_equip_skill{7, 1, 1500}, {7, 2, 2000}, {7, 3, 2000}}) {
    ConfigData::equipSkillDic.Put({row.id, row.level}, row);
  }
  int slot = 0;
  // The last two pairs leave no trace: kind 9 lies past the eight entries of levelList, and kind 1
  // at level 99 stays at 0.
  for (const auto& [id, level] : {std::pair{7, 1}, {7, 2}, {7, 3}, {9, 1}, {1, 99}}) {
    const auto item = Wear(MakeItem(++slot));
    item->skill_id = id;
    item->skill_lv = level;
  }
  const EquipSkillVo skills = EquipMould::Ist().CalcEquipSkill();
  EXPECT_EQ(skills.lj, 2000);
  // Kind 7 sits at index 6. Levels 2 and 3 both give 2000, and the one worn first keeps its place.
  EXPECT_EQ(skills.levelList, (std::array{0, 0, 0, 0, 0, 0, 2, 0}));
}

TEST(Equipment, ASavedItemComesBackAsItWasWritten) {
  Game game;
  const std::string section =
      R"({"list":[{"i":305,"c":6,"t":3,"l":10,"p":70,"mr":2.0,"ar":1.0,"dr":0.0,)"
      R"("sr":0.4433833360671997,"xx":1,"fj":2,"lj":3,"sb":4,"bj":5,"jh":6,"ha":7,"hc":8,)"
      R"("mp":9,"ap":10,"dp":11,"sp":12,"sid":2,"slv":5}]})";
  ForgeSve::Load(Json::Parse(R"({"list":[{"t":3,"s":0,"r":10}]})"));
  EquipSve::Load(Json::Parse(section));
  // Loading an empty value must not clear the list, or the dump below would lose the item.
  EquipSve::Load({});

  EXPECT_EQ(EquipSve::Fsve().Dump(), section);
  const EquipVo& item = *EquipMould::Ist().list.at(0);
  EXPECT_EQ(item.atk, 37 + 10);
  // Twelve different values make a pair of swapped keys show up.
  EXPECT_EQ((std::array{item.xx, item.fj, item.lj, item.sb, item.bj, item.jh, item.hurt_add,
                        item.hurt_rec, item.mhp_per, item.atk_per, item.def_per, item.spe_per}),
            (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // The entry has a skill level but no skill id, so the level is read as 0.
  EXPECT_EQ(EquipSve::ParseList(Json::Parse(R"([{"t":1,"slv":3}])")).at(0)->skill_lv, 0);
}

}  // namespace
