/*
 * Checks what the stage ladder pays for time that has passed. A case sets the stage, the time of
 * the last payment or the end of the buff, then asks the ladder for its reward and compares the
 * goods or the wallet. Ladder, wallet and buff are shared singletons or statics, so values set
 * early in a case still hold later in it. At the first stage the rate is 0.35 a second, or 1260 an
 * hour.
 */
#include <gtest/gtest.h>

#include "core/timers.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "stage/income_buff.h"
#include "stage/stage_ladder.h"
#include "stage/stage_save.h"
#include "support/play.h"

namespace {

MonMould& Ladder() { return MonMould::Ist(); }
Num32& Iron() { return GameMould::Ist().stone; }

// The iron that so many seconds bring into an empty store.
int CollectAfter(int64_t seconds) {
  // Emptied first, so that the number returned is the new income alone.
  Iron().SetNum(0);
  Ladder().ts = TimerModel::NowTime() - seconds;
  Ladder().Get_Reward_MM();
  return Iron().Num();
}

using Goods = std::vector<std::pair<int, int>>;

Goods GoodsOf(const std::vector<MixVo>& rewards) {
  Goods goods;
  for (const MixVo& reward : rewards) goods.emplace_back(reward.gvo->id, reward.gvo->num);
  return goods;
}

TEST(Income, ShortSpansArePaidAtOnceOrCarryOver) {
  Game game;
  StartNewGame(game);
  EXPECT_EQ(CollectAfter(100), 35);
  for (const int tooShort : {2, -500}) {
    EXPECT_EQ(CollectAfter(tooShort), 0);
    // Nothing was paid, so the time of the last payment must stay as it was: two seconds are kept
    // for the next call, and a time in the future is left alone.
    EXPECT_EQ(Ladder().ts, TimerModel::NowTime() - tooShort);
  }
  // A hero of level 1 is spared the window.
  EXPECT_EQ(CollectAfter(100000), 1260);
  EXPECT_FALSE(game.Shows("挂机时间"));
  StatusMould::Set_exp_rate(60);
  // The buff adds a quarter: 35 * 1.25 = 43.75, paid as 44.
  EXPECT_EQ(CollectAfter(100), 44);
}

// The limit is one hour plus one for every 50 stages, up to 12: stage 549 gives 1 + 10 = 11, stage
// 550 gives 12.
TEST(Income, TheLongestPaidAbsenceGrowsWithTheStage) {
  for (const auto& [stage, hours] : {std::pair{49, 1}, {50, 2}, {549, 11}, {550, 12}, {4000, 12}}) {
    Ladder().Config(stage);
    EXPECT_EQ(MonMould::MAX_TIME(), hours * 3600) << stage;
  }
}

TEST(Income, HoursAwayOpenTheOfflineWindowAtTheNextWin) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":50,"phy":50,"str":50}})");
  game.Away(5 * 3600);
  game.Wait(5);
  // Five hours away are paid as one, the limit at the first stage.
  EXPECT_TRUE(game.Shows("挂机时间：1小时0分"));
  EXPECT_TRUE(game.Shows("1260"));
  EXPECT_EQ(HeroMould::Ist().data->exp, 1260);
}

TEST(Income, TheBuffCountsForThePartOfAnAbsenceThatItCovered) {
  Game game;
  StartNewGame(game);
  // The absence is 3600 seconds. A buff that ends 9 seconds from now covers it all: 1260 * 1.25 =
  // 1575. One that ended 1200 seconds ago covers two thirds: 1260 + 315 * 2400 / 3600 = 1470. One
  // that ended 4000 seconds ago covers nothing.
  for (const auto& [endedAgo, experience] : {std::pair{-9, 1575}, {1200, 1470}, {4000, 1260}}) {
    StatusMould::exp_rate_time = TimerModel::NowTime() - endedAgo;
    EXPECT_EQ(GoodsOf(Ladder().OffReward_MM(3600)).front(), (std::pair<int, int>{3, experience}));
  }
}

TEST(Income, IronBeyondTheStoreIsSold) {
  Game game;
  StartNewGame(game);
  Ladder().Config(40);  // One iron a second.
  const int capacity = MakeMould::Ist().MAX_STONE_NUM();
  Iron().SetNum(capacity - 1);
  Goods paid = GoodsOf(Ladder().OffReward_MM(capacity + 10));
  const auto gold = static_cast<int>(GameMould::Ist().gold.Num());
  EXPECT_EQ(paid, (Goods{{3, capacity + 10}, {5, capacity}, {2, gold}, {4, 10}}));

  const int held = Iron().Num();
  paid = GoodsOf(Ladder().OffReward_MM(30));
  // With the store full the entry for iron is missing, and all 30 go under good 4.
  EXPECT_EQ(paid.size(), 3U);
  EXPECT_EQ(paid.back(), (std::pair{4, 30}));
  EXPECT_EQ(Iron().Num(), held);
}

TEST(Buff, AVideoExtendsItUpToTheLimit) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":50,"phy":50,"str":50}})");
  StatusMould::Set_exp_rate(54000);
  const int64_t end = StatusMould::exp_rate_time;
  game.Press("BattleView::OnClick_Ad");
  game.Press("Alert::OnClickYes");
  game.Wait(8);
  EXPECT_EQ(StatusMould::exp_rate_time, end + 10800);
  game.Press("BattleView::OnClickTip");
  // 0.35 * 60 * 1.25 = 26.25, shown as 26.
  EXPECT_TRUE(game.Shows("挂机经验：26/分钟"));
  game.Press("BattleView::OnClick_Ad");
  EXPECT_TRUE(game.Shows("BUFF时间已叠加到上限！"));
}

TEST(Buff, SurvivesTheSaveUntilItsEnd) {
  Game game;
  StartNewGame(game);
  StatusMould::Set_exp_rate(10);
  const Json saved = StatusSve::Fsve();
  StatusSve::Reset();
  StatusSve::Load(saved);
  EXPECT_TRUE(StatusMould::IsOn());
  game.Wait(12);
  EXPECT_FALSE(StatusMould::IsOn());
  // Loading the old save again must not restart the buff, so what counts is the moment it ends and
  // not the seconds that were left.
  StatusSve::Load(saved);
  EXPECT_FALSE(StatusMould::IsOn());
}

}  // namespace
