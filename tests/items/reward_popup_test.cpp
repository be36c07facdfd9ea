/*
 * Checks the reward popup as a pooled window: hidden popups and their cells are used again for
 * later rewards. The tests show one set of rewards, close it, show another, and make sure that no
 * text, button or listener of the earlier use survives.
 */
#include "items/views/reward_popup.h"

#include "support/charms.h"
#include "support/equipment.h"
#include "support/event_count.h"
#include "support/play.h"

namespace {

Reward& ShowGems(int gems, const std::string& videoLabel = "") {
  return Reward::Show("获得奖励", {MixVo::Goods(GEM_ID, gems)}, "", "领取", videoLabel);
}

TEST(RewardPopup, SeveralCanBeOpenAndHiddenOnesAreReused) {
  Game game;
  StartNewGame(game);
  ShowGems(111);
  ShowGems(222);
  // The press reaches the popup opened last, so 222 closes and 111 stays open beneath it.
  game.Press("Reward::OnClickYes");
  EXPECT_TRUE(game.Shows("111"));
  EXPECT_FALSE(game.Shows("222"));
  game.Press("Reward::OnClickYes");

  Reward::Show("获得奖励", {MixVo(MakeItem(12, 0, 77), std::nullopt, nullptr), MixVo()}, "", "确定",
               "");
  // Three calls to Show have needed just two popups, because the third took a hidden one. The
  // empty MixVo must not upset it.
  EXPECT_EQ(Reward::TestCount(), 2);
  EXPECT_TRUE(game.Shows("Lv.77"));
  EXPECT_FALSE(game.Shows("111"));
  EXPECT_FALSE(game.CanPress("Reward::OnClickAd"));
}

TEST(RewardPopup, AReusedCellShowsOnlyItsNewKindOfReward) {
  Game game;
  StartNewGame(game);
  ShowGems(5);
  game.Press("Reward::OnClickYes");

  MixVo relic;
  relic.pevo = Give<PetEquipMould>(1, 3);
  Reward::Show("获得奖励", {relic}, "", "确定", "");
  EXPECT_TRUE(game.Shows("黄金羽毛"));
  EXPECT_FALSE(game.CanPress("GoodsItem::OnClick"));
}

TEST(RewardPopup, TheVideoButtonLeavesItOpenAndClosingDropsItsListeners) {
  Game game;
  StartNewGame(game);
  Reward& popup = ShowGems(5, "3倍奖励");
  const EventCount videos(popup.crgEvent_onclickAd);
  const EventCount confirms(popup.crgEvent_onclick);
  for (int round = 0; round < 2; ++round) {
    game.Press("Reward::OnClickAd");
    game.Press("Reward::OnClickYes");
    ShowGems(5, "3倍奖励");
  }
  // In the second round both buttons are pressed again on the reused popup, but closing it in the
  // first round removed these counters.
  EXPECT_EQ(*videos, 1);
  EXPECT_EQ(*confirms, 1);
}

}  // namespace
