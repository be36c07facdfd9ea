/*
 * Checks the herb field: growth over time, harvesting, and the paid challenge that raises its
 * level. The fixture replaces the farm table with two levels, so level 2 is the highest. Growth is
 * not ticked; it is worked out from start_time when asked for, and tests simulate absence by
 * moving start_time back. Counting also writes to the field, since it moves start_time past the
 * time already turned into herbs.
 */
#include "pets/spirit_field.h"

#include "core/timers.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

class SpiritField : public testing::Test {
 protected:
  SpiritField() {
    ConfigData::farmDic.Clear();
    ConfigData::farmDic.Put(1, {.level = 1, .gold = 500, .exp = 60, .lim = 600, .diff = 1});
    ConfigData::farmDic.Put(2, {.level = 2, .gold = 900, .exp = 120, .lim = 900, .diff = 1});
    StartFromSave(game, R"("Hero":{"data":{"lv":100}})");
    game.Press("MainWin::OpenSubView(3)");
  }

  Game game;
  // Declared after game, so the game is constructed before this reference is bound.
  FarmMould& field = FarmMould::Ist();
};

TEST_F(SpiritField, CountsWholeHerbsAndKeepsTheRestOfTheTimePending) {
  const struct {
    int rate, stored;
    int64_t elapsed;
    int herbs;
    int64_t pending;
  } cases[] = {
      {60, 0, 59, 0, 59},     {60, 0, 60, 1, 0},     {60, 0, 90, 2, -30},
      {60, 0, 150, 2, 30},    {10, 0, 540, 2, -180}, {36000, 7, 3, 7, 3},
      {60, 599, 150, 600, 0}, {0, 5, 9999, 5, 9999}, {60, 0, int64_t{1} << 40, 600, 0},
  };
  for (const auto& c : cases) {
    ConfigData::farmDic.Put(1, {.level = 1, .exp = c.rate, .lim = 600});
    field.pre_store = c.stored;
    field.start_time = TimerModel::NowTime() - c.elapsed;
    EXPECT_EQ(field.GetCurNum_FM(), c.herbs) << c.elapsed;
    // Must come after the count above, which is what moves start_time.
    EXPECT_EQ(TimerModel::NowTime() - field.start_time, c.pending) << c.elapsed;
  }
}

TEST_F(SpiritField, GrowsWhileAwayOnceItHasBeenOpenedAtLevelTen) {
  HeroMould::Ist().data->level = 9;
  game.Press("MainWin::OnClickFramView");
  game.Press("FarmView::CloseView");
  // A start time of 0 means that growth has not begun, so a visit at level 9 leaves nothing to
  // count later.
  EXPECT_EQ(field.start_time, 0);

  HeroMould::Ist().data->level = 10;
  game.Press("MainWin::OnClickFramView");
  EXPECT_TRUE(game.Shows("预计满仓时间: 10小时"));
  // Two hours at 60 an hour make the 120 herbs. The wait gives the open window time to refresh its
  // text.
  field.start_time -= 7200;
  game.Wait(11);
  EXPECT_TRUE(game.Shows("120/600"));
  game.Press("FarmView::OnClick");
  EXPECT_EQ(GameMould::Ist().candy.Num(), 120);
  EXPECT_TRUE(game.Shows("0/600"));
}

TEST_F(SpiritField, TheChallengeIsRefusedWithoutItsGold) {
  GameMould::Ist().gold.SetNum(499);
  game.Press("MainWin::OnClickFramDunView");
  game.Press("FarmDunView::OnClick");
  EXPECT_TRUE(game.Toasted("金币不足!"));
  EXPECT_FALSE(field.IntoDungeon_FM());
  // Twice the time in which the next test wins its challenge, so a fight begun by mistake would
  // show in the level.
  game.Wait(20);
  EXPECT_EQ(field.level, 1);
}

TEST_F(SpiritField, AWonChallengeRaisesTheLevelAndCountsPendingTimeAtTheNewRate) {
  GameMould::Ist().gold.SetNum(500);
  field.start_time = TimerModel::NowTime() - 1800;
  game.Press("MainWin::OnClickFramDunView");
  game.Press("FarmDunView::OnClick");
  EXPECT_EQ(GameMould::Ist().gold.Num(), 0);
  game.Wait(10);
  EXPECT_EQ(SaveNow()["Fa"]["lv"].AsInt(), 2);
  // 1800 seconds at the new rate of 120 an hour are 60 herbs. The old rate would have given 30.
  EXPECT_EQ(field.pre_store, 60);

  game.Press("MainWin::OnClickFramDunView");
  EXPECT_TRUE(game.Shows("已经挑战到最高了"));
  GameMould::Ist().gold.SetNum(900);
  // There is gold enough for the price in row 2, so the refusal comes from the missing third
  // level.
  EXPECT_FALSE(field.IntoDungeon_FM());
}

}  // namespace
