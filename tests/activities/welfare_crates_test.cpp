/*
 * Checks two kinds of free crates against a clock that the tests move: gem gifts refilled at noon
 * and midnight, and fast crates that arrive every two hours. Both hold a limited number, pay a
 * larger reward after a watched video and then pause before the next claim. Counts and times are
 * static members of GemCrateMould and FastCrateMould, so the tests set them directly to reach a
 * case quickly.
 */
#include "activities/welfare_crates.h"

#include <climits>

#include "core/timers.h"
#include "hero/hero.h"
#include "stage/stage_ladder.h"
#include "support/activities.h"

namespace {

// Long enough for the placeholder video and whatever follows it.
constexpr double kVideoSeconds = 7;

TEST(GemCrate, IsFilledUpAtNoonAndAtMidnight) {
  const struct {
    const char* name;
    int hoursAway;
    int gifts;
    int nextRefillHour;
  } cases[] = {
      {"11:00", 1, 3, 12},
      {"12:00", 1, 5, 24},
      {"23:00", 11, 3, 24},
      {"01:00", 2, 5, 36},
      {"13:00, two days on", 60, 5, 96},
  };
  Game game;
  StartAtLevel(game, 1);
  EXPECT_EQ(SaveNow()["GB"].Dump(), R"({"n":5,"cd":1798257600,"ts":0})");
  // The cases share one running clock, and each name gives the time after the jump. From 01:00 on
  // the second day, 60 hours lead to 13:00 on the fourth, hour 85, so the next refill is due at
  // hour 96. A refill brings the 3 gifts up to 5 and does not add 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GemCrateMould::gem_ts = 3;
    game.Away(c.hoursAway * 3600.0);
    game.Wait(3);
    EXPECT_EQ(GemCrateMould::gem_ts, c.gifts);
    EXPECT_EQ(GemCrateMould::gem_cd, kFirstMidnight + c.nextRefillHour * kSecondsPerHour);
  }
}

TEST(GemCrate, PaysTheRelicBonusOnTop) {
  const struct {
    int bonus, rate, gems;
  } cases[] = {{0, 1, 100}, {1500, 1, 115}, {1500, 5, 575}, {1250, 1, 112}, {3750, 1, 138}};
  Game game;
  StartAtLevel(game, 1);
  for (const auto& c : cases) {
    // The bonus counts in ten-thousandths, so 1500 turns 100 gems into 115. Halves go to the even
    // number: 112.5 becomes 112 and 137.5 becomes 138.
    HeroMould::Ist().data->gem_add = c.bonus;
    // Clearing the pause lets the claims follow at once; the five cases then use up the five
    // gifts.
    GemCrateMould::gem_play_cd = 0;
    const int before = Gems();
    EXPECT_TRUE(GemCrateMould::OpenGemCrate_GB(c.rate));
    EXPECT_EQ(Gems() - before, c.gems);
  }
  GemCrateMould::gem_play_cd = 0;
  EXPECT_FALSE(GemCrateMould::OpenGemCrate_GB(1)) << "All five are gone.";
  GemCrateMould::ClaimAfterVideo();
  EXPECT_TRUE(game.Toasted("无法领取"));
}

TEST(GemCrate, OnlyAWatchedVideoPaysAndThenBothButtonsPause) {
  Game game;
  StartAtLevel(game, 19);
  game.Press("MainWin::OnClickGemCrate");
  EXPECT_FALSE(game.Shows("灵匣数量")) << "The second offer opens at level 20.";
  game.Press("GemCrate::OnClickAd");
  game.Press("PlaceholderVideo::OnSkip");
  game.Wait(2);
  // A skipped video neither pays nor uses up a gift.
  EXPECT_TRUE(game.Shows("礼包数量：5"));

  game.Press("GemCrate::OnClickAd");
  game.Wait(kVideoSeconds);
  EXPECT_EQ(Gems(), 500);
  EXPECT_TRUE(game.Shows("礼包数量：4"));
  game.Wait(55);
  EXPECT_FALSE(ControlOf("GemCrate::OnClick").enabled);
  EXPECT_FALSE(ControlOf("GemCrate::OnClickAd").enabled);
  EXPECT_FALSE(game.Shows("领取5倍"));
  // The pause is about a minute: both buttons are still disabled after 55 seconds and free again
  // after 61.
  game.Wait(6);
  EXPECT_TRUE(game.Shows("领取5倍"));
  game.Press("GemCrate::OnClick");
  EXPECT_EQ(Gems(), 600);
}

TEST(FastCrates, ArriveEveryTwoHoursUpToTen) {
  const struct {
    int held, hoursAway, crates, secondsToNext;
  } cases[] = {{4, 1, 4, 3600},
               {4, 7, 7, 3600},
               {4, 24, 10, 7200},
               {10, 3, 10, 7200},
               {INT_MAX, 3, 10, 7200}};
  Game game;
  StartAtLevel(game, 1);
  EXPECT_EQ(FastCrateMould::num, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} held, {} hours away", c.held, c.hoursAway));
    FastCrateMould::num = c.held;
    // The next crate is due in two hours. Seven hours away bring three crates, at hours 2, 4 and
    // 6, and leave one hour to the fourth. At ten the count stops and a full two hours remain; a
    // larger number held is cut to ten.
    FastCrateMould::cd = TimerModel::NowTime() + 7200;
    game.Away(c.hoursAway * 3600.0);
    game.Wait(10);
    EXPECT_EQ(FastCrateMould::num, c.crates);
    // The tolerance of 11 covers the ten seconds waited above.
    EXPECT_NEAR(ClampToInt(FastCrateMould::cd - TimerModel::NowTime()), c.secondsToNext, 11);
  }
}

TEST(FastCrates, PayHalfAnHourOfIncomeOrThriceThatAfterAVideo) {
  Game game;
  StartAtLevel(game, 20, R"("FB":{"n":2,"ct":1798257600,"ts":0})");
  MonMould::Ist().stone = 2;
  const int ironBefore = GameMould::Ist().stone.Num();
  game.Press("FastCrateButton::OnClick");
  EXPECT_TRUE(game.Shows("灵匣数量：2 / 10"));
  game.Press("BattleCrate::OnClick");
  // Half an hour at 2 a minute gives 60.
  EXPECT_EQ(GameMould::Ist().stone.Num() - ironBefore, 60);
  game.Press("OffView::CloseView");
  game.Wait(117);
  // After a claim the next has to wait about two minutes: 117 seconds are too few, and four more
  // are enough.
  EXPECT_FALSE(FastCrateMould::Get_Reward_FB(1));
  game.Wait(4);

  game.Press("View::CloseView");
  game.Press("MainWin::OnClickGemCrate");
  game.Press("BattleCrate::OnClickAd");
  game.Wait(kVideoSeconds);
  EXPECT_TRUE(game.Shows("1小时30分"));
  game.Press("OffView::CloseView");
  // The claim after a video uses up a crate as well, so the two from the save are gone and the
  // next video is refused.
  EXPECT_TRUE(game.Shows("灵匣数量：0 / 10"));
  FastCrateMould::PlayVideo([] {});
  EXPECT_TRUE(game.Toasted("数量不足"));
}

}  // namespace
