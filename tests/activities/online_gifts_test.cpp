/*
 * Drives the gifts for time spent online by setting the counter ontime and calling On_Timer, which
 * adds one second per call. A gift goes from locked to open to claimed, and the list starts over
 * on a new day.
 */
#include "activities/online_gifts.h"

#include "config/tables.h"
#include "core/colors.h"
#include "support/activities.h"

namespace {

using State = OnlineGiftVo::State;

void UseTwoGifts() {
  ConfigData::onlineGiftDic.Clear();
  // Gift 7 goes in before gift 3, so the expected saves show that the list keeps the table's order
  // and not that of the ids.
  ConfigData::onlineGiftDic.Put(7, {.id = 7, .time = 600, .gem = 25});
  ConfigData::onlineGiftDic.Put(3, {.id = 3, .time = 1200, .gem = 40});
}

TEST(OnlineGifts, OpenOnTheirSecondAndPayOnce) {
  Game game;
  UseTwoGifts();
  StartAtLevel(game, 5);
  OnlineGiftMould& gifts = OnlineGiftMould::Ist();
  game.Press("MainWin::OnClickOnlineGiftView");
  gifts.ontime = 598;
  gifts.On_Timer();
  // At 599 of 600 seconds the gift is locked, and a direct claim must be ignored too.
  gifts.RewardGift(gifts.list[0]);
  EXPECT_FALSE(ControlOf("OnlineGiftItem::OnClick").enabled);
  EXPECT_TRUE(game.Shows(ColorUtil::SetTextStrColor("在线10分钟", COLOR_TYPE::white)));

  gifts.On_Timer();
  EXPECT_TRUE(game.Shows(ColorUtil::SetTextStrColor("在线10分钟", COLOR_TYPE::green)));
  game.Press("OnlineGiftItem::OnClick");
  gifts.RewardGift(gifts.list[0]);
  EXPECT_EQ(Gems(), 25);
  EXPECT_TRUE(game.Shows("已领取"));
  // Real ticks may have raised the counter by now; setting it makes the saved number exact.
  gifts.ontime = 600;
  EXPECT_EQ(SaveNow()["online"].Dump(),
            R"({"ts":1798214400,"n":600,"list":[{"i":7,"s":2},{"i":3,"s":0}]})");
}

TEST(OnlineGifts, TimeAwayDoesNotCountAndANewDayStartsOver) {
  Game game;
  UseTwoGifts();
  StartAtLevel(game, 5, R"("online":{"ts":1798214400,"n":700,"list":[{"i":7,"s":1},{"i":3}]})");
  OnlineGiftMould& gifts = OnlineGiftMould::Ist();
  game.Away(kSecondsPerHour);
  game.Wait(2);
  EXPECT_NEAR(gifts.ontime, 703, 1);

  // This keeps hold of a gift that was open before midnight, to show that it cannot be claimed
  // once the list has been replaced.
  const auto yesterdays = gifts.list[0];
  game.Away(kSecondsPerDay);
  gifts.On_Timer();
  EXPECT_LE(gifts.ontime, 2);
  EXPECT_EQ(gifts.list[0]->state, State::kLocked);
  gifts.RewardGift(yesterdays);
  EXPECT_EQ(Gems(), 0);
}

TEST(OnlineGifts, AGiftThatLeftTheTableIsWorthNothing) {
  Game game;
  StartAtLevel(game, 5, R"("online":{"ts":1798214400,"n":2147483647,"list":[{"i":999,"s":0}]})");
  game.Press("MainWin::OnClickOnlineGiftView");
  game.Press("OnlineGiftItem::OnClick");
  EXPECT_EQ(OnlineGiftMould::Ist().list.at(0)->state, State::kClaimed);
  EXPECT_EQ(Gems(), 0);
}

}  // namespace
