/*
 * Drives the equipment windows by pressing named handlers or tapping screen points, then checks
 * the texts and sprites shown and the state behind them. Items, slot data and prices are mostly
 * set directly, so a test knows which numbers a window has to show. OpenFromEquipmentTab goes
 * through the main window's tab; once that is open, a closed window can be reopened with its own
 * handler alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "config/tables.h"
#include "equipment/slots.h"
#include "equipment/views/comparison_panel.h"
#include "equipment/views/equipment_cell.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "support/equipment.h"
#include "support/nodes.h"
#include "support/play.h"

namespace {

void OpenFromEquipmentTab(Game& game, const std::string& handler) {
  game.Press("MainWin::OpenSubView(2)");
  game.Press("MainWin::" + handler);
}

// The numbers of the digit sprites that show below `node`, in the template's order.
std::string Digits(const Node& node) {
  constexpr std::string_view kFolder = "Tips/Num/";
  // An inactive node hides its whole subtree, so the digits below it do not count, even if their
  // sprites are still set.
  if (!node.IsActive()) return "";
  const auto* image = dynamic_cast<const Image*>(&node);
  if (image && image->SpriteName().starts_with(kFolder)) {
    return image->SpriteName().substr(kFolder.size());
  }
  std::string digits;
  for (const auto& child : node.Children()) digits += Digits(*child);
  return digits;
}

TEST(EquipmentCell, CountsTheSlotsStarsFromTheSecond) {
  Game game;
  StartNewGame(game);
  CellList<EquipItem> cells("UI/Equip/EquipItem");
  EquipItem& cell = cells.CreateItem(Layers::Get(Layer::kWin));
  cell.SetData(Wear(MakeItem(1)));
  // The counts go downward on one and the same cell, so a digit left over from a longer number
  // would show, as when 9 follows 10. A single star has no number.
  for (const auto& [stars, digits] :
       {std::pair{40, "40"}, {12, "12"}, {10, "10"}, {9, "9"}, {2, "2"}, {1, ""}}) {
    ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(1, stars, 0));
    EXPECT_EQ(Digits(cell.gameObject()), digits);
  }
}

TEST(ComparisonPanel, WearingOffersTheOldItemBackAndClosingPaysNothing) {
  Game game;
  StartNewGame(game);
  const int64_t gold = GameMould::Ist().gold.Num();
  const int bareAttack = HeroMould::Ist().data->atk;
  const auto old = MakeItem(1);
  const auto better = MakeItem(1, 0, 3);
  old->price = 30;
  better->price = 500;

  EquipContrast::Show(old);
  EXPECT_TRUE(game.Shows("血量：25 <color=#00ff00>↑"));
  game.Press("EquipContrast::OnClickUse");
  // Nothing was worn before, so there is no old item to offer and the button is gone.
  EXPECT_FALSE(game.CanPress("EquipContrast::OnClickUse"));

  EquipContrast::Show(better);
  game.Press("EquipContrast::CloseView");
  // Closing the panel leaves the old item on. The gold check at the end also covers this step,
  // since a sale here would add 500.
  EXPECT_EQ(EquipMould::Ist().list, EquipList{old});

  EquipContrast::Show(better);
  game.Press("EquipContrast::OnClickUse");
  // The swap puts the old item on offer, now compared with the better one: 25 health against 50.
  EXPECT_TRUE(game.Shows("血量：25 <color=#ff0000>↓"));
  game.Press("EquipContrast::OnClickDel");
  EXPECT_TRUE(game.Toasted("获得30金币"));
  EXPECT_EQ(GameMould::Ist().gold.Num(), gold + 30);
  // The attack of the level 3 item is 10, and the 5 of the item it replaced must be gone again.
  EXPECT_EQ(HeroMould::Ist().data->atk, bareAttack + 10);
}

TEST(ComparisonPanel, TheEmptySideShowsTheSlotOfTheItemOnOffer) {
  Game game;
  StartNewGame(game);
  for (const int type : {3, 12}) {
    auto item = MakeItem(type);
    // A picture of its own, so that only the empty side shows the slot's first one.
    item->typeid_ = type * 100 + 5;
    EquipContrast::Show(item);
    const std::vector<std::string> sprites = SpritesShown(EquipContrast::Ist().gameObject());
    EXPECT_THAT(sprites, testing::Contains(EquipVo::Silhouette(type)));
    EXPECT_THAT(sprites, testing::Not(testing::Contains("Icon/equipment")));
  }
}

TEST(EquipmentWindow, LeavesTheMakeButtonFreeAndHasItsControlsWhereTheGuidePoints) {
  Game game;
  StartNewGame(game);
  // Pays for both makes, at 5 iron each.
  GameMould::Ist().Add_Stone(100);
  for (int make = 0; make < 2; ++make) {
    game.Tap({5, -465});
    const auto made = EquipContrast::Ist().vo;
    ASSERT_TRUE(made);
    game.Tap({183, -567});
    // A newly worn item goes to the end of the list, so back() is the one just made.
    EXPECT_EQ(EquipMould::Ist().list.back(), made);
    // The second item may replace the first, which would then be on offer; closing the panel
    // clears it away before the next tap.
    EquipContrast::Ist().CloseView();
  }
  EXPECT_TRUE(game.CanPress("EquipView::CloseView"));
  // The button is pressed by position here, and the checks before and after show that this point
  // hits it.
  game.Tap({311, 493});
  EXPECT_FALSE(game.CanPress("EquipView::CloseView"));
}

TEST(EquipmentWindow, ExplainsAWornItemAndItsSkill) {
  Game game;
  StartNewGame(game);
  // 3450 ten-thousandths are 34.5%, which the skill text shows as 34%.
  ConfigData::equipSkillDic.Put({2, 5}, {2, 5, 3450});
  ForgeMould::Ist().PutData_FM(std::make_shared<ForgeVo>(1, 12, 7));
  const auto item = MakeItem(1, 6, 10);
  item->price = 1234;
  item->skill_id = 2;
  item->skill_lv = 5;
  Wear(item);
  OpenFromEquipmentTab(game, "OnClickEquipView");

  game.Press("SkillShowItem::OnClick");
  EXPECT_TRUE(game.Shows("暴击伤害 +34%"));
  // A tap away from the text closes it again.
  game.Tap({0, -600});
  EXPECT_FALSE(game.Shows("暴击伤害"));

  game.Press("EquipItem::OnClick");
  // The refine level 7 gives 7 × 5 = 35 health, and the price gets a thousands separator.
  for (const char* text : {"武器  +7", "品质：绝世\n等级：10\n星级：12", "强化属性", "    血量：35",
                           "[唯一]最终裁决 Lv.5", "出售价格 1,234金币"}) {
    EXPECT_TRUE(game.Shows(text));
  }
}

TEST(SlotWindows, StarsWaitForLevelTwenty) {
  Game game;
  StartNewGame(game);
  ConfigData::starDic.Put(1, {.id = 1, .per = 1050, .cost = 3});
  GameMould::Ist().AddGem(3);
  Wear(MakeItem(2))->sb = 125;
  // Taken before the window opens; the same count after closing shows that the window removed its
  // listener instead of leaving one behind at each opening.
  const size_t listeners = ForgeMould::crgEvent_updateVo.Count();

  OpenFromEquipmentTab(game, "OnClickStrenView");
  EXPECT_TRUE(game.Shows("达到20级后可进行升星"));
  EXPECT_FALSE(game.CanPress("StarView::OnClickStar"));
  game.Press("StarView::CloseView");
  EXPECT_EQ(ForgeMould::crgEvent_updateVo.Count(), listeners);

  HeroMould::Ist().data->level = 20;
  game.Press("MainWin::OnClickStrenView");
  // The heading names the star to be reached next. 1050 ten-thousandths are 10.5%, shown as 10%,
  // while the dodge of 125 keeps its decimals as 1.25%.
  EXPECT_TRUE(
      game.Shows("升星：1\n血量：25 +10%\n攻击：5 +10%\n防御：1 +10%\n速度：1 +10%\n闪避：1.25%"));
  EXPECT_TRUE(game.Shows("需要3钻石"));
  game.Press("StarView::OnClickStar");
  EXPECT_TRUE(game.Shows("升星：2"));
  game.Press("StarView::CloseView");

  // Level 3 doubles the health of the level 1 item from 25 to 50.
  Wear(MakeItem(2, 0, 3));
  game.Press("MainWin::OnClickStrenView");
  EXPECT_TRUE(game.Shows("血量：50 +10%")) << "the texts follow an item changed while closed";
}

TEST(SlotWindows, RefiningFollowsTheSelectionAlsoAfterReopening) {
  Game game;
  StartNewGame(game);
  GameMould::Ist().Add_Gold(10'000);
  OpenFromEquipmentTab(game, "OnClickRefineView");
  // With nothing worn there is no slot to refine, so the press must have no effect.
  game.Press("RefineView::OnClickRefine");
  EXPECT_EQ(ForgeMould::Ist().RefineNums_FM(), 0);
  game.Press("RefineView::CloseView");

  Wear(MakeItem(1));
  Wear(MakeItem(3));
  game.Press("MainWin::OnClickRefineView");
  // Cells count from 0, so this selects slot 3. The press on the empty slot 2 after it must not
  // move the selection.
  game.Press("EquipItem::OnClick", 2);
  game.Press("EquipItem::OnClick", 1);
  game.Press("RefineView::OnClickRefine");
  EXPECT_EQ(ForgeMould::Ist().Get_Data_FM(3)->refine, 1);
  // One press makes twelve raises across the two worn slots, lowest first: from 0 and 1 they reach
  // 7 and 6. Slot 3, still selected, therefore shows 6 and the price for that level.
  game.Press("RefineView::OnClickRefineAll");
  EXPECT_TRUE(game.Shows("强化等级：6"));
  EXPECT_TRUE(game.Shows("需要40金币"));
}

TEST(EquipmentWindow, SurvivesAnyNumberInTheSave) {
  Game game;
  // Slot 1 and its item get the largest int, slot 2 and its item the smallest, so both ends of the
  // range go through the same windows. The health roll of 1e38 is close to the limit of a float.
  StartFromSave(game,
                fmt::format(R"("Forge":{{"list":[{{"t":1,"s":{0},"r":{0}}},)"
                            R"({{"t":2,"s":{1},"r":{1}}}]}},"Equip":{{"list":[)"
                            R"({{"t":1,"i":{0},"c":{0},"l":{0},"mr":1e38,"sid":{0},"slv":{0}}},)"
                            R"({{"t":2,"i":{1},"c":{1},"l":{1},"p":{1},"sid":3,"slv":{1}}}]}})",
                            INT32_MAX, INT32_MIN));
  for (int slot : {0, 1}) {
    OpenFromEquipmentTab(game, "OnClickEquipView");
    game.Press("EquipItem::OnClick", slot);
    game.Tap({-340, -600});
    OpenFromEquipmentTab(game, "OnClickRefineView");
    game.Press("EquipItem::OnClick", slot);
    game.Press("RefineView::OnClickRefineAll");
    game.Press("RefineView::CloseView");
  }
  // No particular number is expected; what counts is that the run recorded no problem.
  EXPECT_EQ(game.TakeProblems(), 0U);
}

}  // namespace
