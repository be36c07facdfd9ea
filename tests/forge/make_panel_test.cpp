/*
 * Plays the make panel and its auto-sell window through their handlers. A make spends iron and
 * earns experience, and its item is either sold by the chosen filter or offered in the comparison
 * panel. Continuous making repeats this as game time passes, so the tests count its makes by the
 * experience, which is 5 for each at make level 1.
 */
#include <fmt/core.h>

#include "config/tables.h"
#include "equipment/equipment.h"
#include "equipment/views/comparison_panel.h"
#include "forge/making.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr auto kMake = "CrateView::OnClickBtn";

// The table makes only green items unless the test says otherwise.
void StartAtTable(Game& game, int level, Base_crateLv row = {.c0 = 0, .c1 = 1}) {
  row.id = level;
  ConfigData::crateLvDic.Put(level, row);
  StartFromSave(game, fmt::format(R"("Crate":{{"l":{0},"u":{0}}})", level));
}

// Continuous making of items that are all sold, with iron for minutes.
void StartContinuousMaking(Game& game) {
  // At table level 4 the settings button cannot be pressed yet; at 5 it can.
  StartAtTable(game, 5);
  GameMould::Ist().Add_Stone(10'000);
  game.Press("CrateView::OnClickSet");
  // Sells up to quality 1, which covers the green items that this table makes.
  game.Press("SellSetting::OnClick(1)");
  game.Press("SellSetting::OnClickAuto");
  game.Press("SellSetting::CloseView");
  game.Press(kMake);
}

int64_t Experience() { return MakeMould::Ist().exp; }

TEST(MakePanel, AMakeIsRefusedWithoutIronAndOffersItsItemWithIt) {
  Game game;
  StartAtTable(game, 4);
  EXPECT_FALSE(game.CanPress("CrateView::OnClickSet"));
  // Clears the iron of a new game, so that the 4 added next are exactly one short of the price.
  GameMould::Ist().stone.SetNum(0);
  GameMould::Ist().Add_Stone(4);
  EXPECT_TRUE(game.Shows("需要精铁：<color=#ff0000>5</color>"));
  game.Press(kMake);
  EXPECT_TRUE(game.Toasted("精铁数量不足"));

  GameMould::Ist().Add_Stone(5);
  game.Press(kMake);
  EXPECT_TRUE(game.Toasted("打造经验 +5"));
  EXPECT_TRUE(game.Shows("装备等级：1 (打造经验5%)"));
  EXPECT_TRUE(game.CanPress("EquipContrast::OnClickUse"));
  EXPECT_EQ(EquipContrast::Ist().vo->price, 8);
}

TEST(MakePanel, ContinuousMakingGoesOnUntilItIsStoppedOrAnItemIsKept) {
  Game game;
  StartContinuousMaking(game);
  EXPECT_TRUE(game.Shows("打造中..."));
  game.Wait(3);
  game.Press(kMake);
  const int64_t stoppedAt = Experience();
  // Three seconds hold about six makes; the tolerance of 5 allows one more or one less.
  EXPECT_NEAR(static_cast<double>(stoppedAt), 6 * 5, 5);
  game.Wait(2);
  EXPECT_EQ(Experience(), stoppedAt);

  game.Press(kMake);
  // The press above has already made and sold one item. With the limit at 0 the next green one is
  // kept, which ends the making after two makes.
  MakeMould::SellChange(0);
  game.Wait(3);
  EXPECT_EQ(Experience(), stoppedAt + 2 * 5);
  EXPECT_TRUE(game.CanPress("EquipContrast::OnClickUse"));
}

TEST(MakePanel, ContinuousMakingEndsWithTheIron) {
  Game game;
  StartContinuousMaking(game);
  GameMould::Ist().stone.SetNum(0);
  // Long enough for the next make to come due and find no iron.
  game.Wait(0.7);
  EXPECT_FALSE(game.Shows("打造中..."));
}

TEST(MakePanel, ContinuousMakingCannotReplaceTheSevenDayWeapon) {
  Game game;
  StartContinuousMaking(game);
  // At -1 no quality is sold, so an item from continuous making would be offered too and could
  // push the weapon out of the panel.
  MakeMould::SellChange(-1);
  MakeMould::Ist().Day7Equip();
  game.Wait(2);
  const EquipVo& offered = *EquipContrast::Ist().vo;
  EXPECT_EQ(std::tuple(offered.type, offered.color, offered.skill_id, offered.skill_lv),
            std::tuple(1, 6, 2, 5));
}

TEST(AutoSellWindow, OffersTheQualitiesBelowTheBestThatTheTableMakes) {
  Game game;
  StartAtTable(game, 13, {.c4 = 1, .c5 = 1});
  game.Press("CrateView::OnClickSet");
  EXPECT_FALSE(game.CanPress("SellSetting::OnClick(5)"));
  // The rows build on one another: a second press on the chosen quality lowers the limit by one,
  // from 2 to 1, and cancelling sets it to -1.
  for (const auto& [handler, soldUpTo] : {std::pair{"OnClick(2)", 2},
                                          {"OnClick(2)", 1},
                                          {"OnClick(4)", 4},
                                          {"OnClick(0)", 0},
                                          {"OnClick_cancel", -1}}) {
    game.Press(std::string("SellSetting::") + handler);
    EXPECT_EQ(MakeMould::sell_equip_color, soldUpTo) << handler;
  }
  // The table stands at 13, one level short of this option.
  game.Press("SellSetting::OnClickCT");
  EXPECT_TRUE(game.Toasted("锻造台14阶后开启该功能"));
  EXPECT_FALSE(game.CanPress("SellSetting::OnClickAP(0)"));
}

TEST(AutoSellWindow, TakesSevenAffixesAndSavesEveryChoice) {
  Game game;
  StartAtTable(game, 14);
  game.Press("CrateView::OnClickSet");
  game.Press("SellSetting::OnClickShow");
  game.Press("SellSetting::OnClickCT");
  // 0 to 6 fill the seven places, so 7 is refused. The second press on 1 takes it back and frees
  // the place for 9.
  for (const int affix : {0, 1, 2, 3, 4, 5, 6, 7, 1, 9}) {
    game.Press(fmt::format("SellSetting::OnClickAP({0})", affix));
  }
  game.Press("SellSetting::OnClickSK(3)");
  EXPECT_TRUE(game.Toasted("自动筛除的属性不能超过7条"));
  EXPECT_EQ(SaveNow()["Make"].Dump(),
            R"({"l":1,"e":0,"sc":-1,"ap":[1,0,1,1,1,1,1,0,0,1],"sk":[0,0,0,1,0],)"
            R"("smsg":false,"am":false})");
}

}  // namespace
