/*
 * Plays the relic window through its buttons and checks the texts on screen and the relics worn.
 * The fixture loads a level 50 save and opens the window, after which each test hands out relics
 * with Give and presses cells and tip buttons. Worn slots and bag cells share one handler, so a
 * cell is told apart by its index alone.
 */
#include <climits>

#include "items/bag.h"
#include "items/views/reward_popup.h"
#include "relics/views/relic_tip.h"
#include "support/charms.h"
#include "support/play.h"

namespace {

// The five slots come first.
constexpr std::string_view kCell = "PetEquipBagItem::OnClick";
// Cells count from 0: slots 0 to 4 belong to types 1 to 5, and the bag begins at 5.
constexpr int kFirstBagCell = 5;

class RelicWindow : public testing::Test {
 protected:
  void SetUp() override {
    StartFromSave(game, R"("Hero":{"data":{"lv":50}})");
    game.Press("MainWin::OpenSubView(3)");
    game.Press("MainWin::OnClickPetEquipView");
  }

  Game game;
};

TEST_F(RelicWindow, ARelicIsWornLevelledTakenOffAndBrokenDown) {
  Give<PetEquipMould>(2, 6);
  GoodsMould::Ist().PutData_GM(GoodsVo(31, 3));
  EXPECT_TRUE(game.Shows("圣物精华：3"));

  game.Press(kCell, kFirstBagCell);
  EXPECT_TRUE(game.Shows("圣物精华x8,000"));
  EXPECT_FALSE(game.CanPress("PetEquipTip::OnClick_Up"));
  game.Press("PetEquipTip::OnClick_On");
  EXPECT_TRUE(game.Shows("容量：0/20"));

  // The relic is of type 2, so once worn it is in slot 1.
  game.Press(kCell, 1);
  game.Press("PetEquipTip::OnClick_Up");
  // The "<" after the level keeps Lv.10 to Lv.19 from matching.
  EXPECT_TRUE(game.Shows("【神话】混沌符石 Lv.1<"));
  EXPECT_TRUE(game.Shows("Lv.2"));
  // The level took 2 of the 3 essences.
  EXPECT_TRUE(game.Shows("圣物精华：1"));
  EXPECT_FALSE(game.CanPress("PetEquipTip::OnClick_Sell"));
  game.Press("PetEquipTip::OnClick_Off");

  game.Press("PetEquipBagView::OnClickBreak");
  // The count of 1 shows that this button left the relic in the bag. Breaking it down from its own
  // tip then adds 8000 to the 1 essence left.
  EXPECT_TRUE(game.Shows("容量：1/20"));
  game.Press(kCell, kFirstBagCell);
  game.Press("PetEquipTip::OnClick_Sell");
  EXPECT_TRUE(game.Shows("圣物精华：8001"));
}

TEST_F(RelicWindow, OnePressWearsTheBestOfEveryType) {
  const auto kept = Give<PetEquipMould>(1, 6, 1, kWorn);
  Give<PetEquipMould>(1, 5);
  Give<PetEquipMould>(3, 2);
  const auto third = Give<PetEquipMould>(3, 4);
  const auto fifth = Give<PetEquipMould>(5, 1);
  game.Press("PetEquipView::OnClickBest");
  // Type 1 keeps its worn 6 over the 5, type 3 takes the 4 over the 2, and types 2 and 4 add no
  // entry.
  EXPECT_EQ(PetEquipMould::Ist().GetDragonUsed(), (PetEquipMould::List{kept, third, fifth}));
}

TEST_F(RelicWindow, AnOverfullBagWarnsAndShowsTwenty) {
  for (int i = 0; i < 25; ++i) Give<PetEquipMould>(1, 1);
  EXPECT_TRUE(game.Shows("容量：25/20\n超过容量的装备会丢失，请尽快分解"));
  EXPECT_EQ(std::ranges::count(ShownTexts(), "黄金羽毛", &ShownText::text), 20);
}

TEST_F(RelicWindow, ARewardsTipShowsTheBonusStepsAndOffersNothing) {
  MixVo reward;
  reward.pevo = Give<PetEquipMould>(3, 3);
  Reward::Show("获得奖励", {reward}, "", "确定", "");
  game.Press(kCell);

  const std::string active = "<color=#ff00ff>福利钻石获得数量 +10% (已激活)\n</color>";
  const std::string dormant = "<color=#7e7c7c>福利钻石获得数量 +10% (未激活)\n</color>";
  // Quality 3 has two steps active out of five. A step ends in a newline and a closing tag, so the
  // bare newlines at both ends rule out a sixth.
  EXPECT_TRUE(game.Shows("\n" + active + active + dormant + dormant + dormant + "\n"));
  EXPECT_FALSE(game.CanPress("PetEquipTip::OnClick_On"));
  EXPECT_FALSE(game.CanPress("PetEquipTip::OnClick_Sell"));
}

TEST_F(RelicWindow, AnyNumbersFromASaveCanBeShown) {
  for (const int number : {INT_MIN, -1, 0, 7, INT_MAX}) {
    PetEquipTip::Show(Give<PetEquipMould>(number, number, number), kCharmWithActions);
    // The valid type lets this relic be worn while its other numbers stay extreme.
    PetEquipTip::Show(Give<PetEquipMould>(2, number, number, kWorn), kCharmWithActions);
    game.Frame();
  }
  EXPECT_EQ(game.TakeProblems(), 0U);
}

}  // namespace
