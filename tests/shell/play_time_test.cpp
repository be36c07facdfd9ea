/*
 * Puts the fixture in the place of the play-time and analytics SDKs, so that calls from the game
 * are recorded in its fields and questions are answered from them. A case makes a Game, which
 * hands over its verdict callback through Init, then calls that callback with a code or raises a
 * timer by hand.
 */
#include "core/timers.h"
#include "engine/sdk_ports.h"
#include "support/play.h"

namespace {

class PlayTime : public testing::Test, public PlayTimeSdk, public AnalyticsSdk {
 protected:
  // Runs before the test body, so both ports are set by the time a Game starts and calls Init.
  PlayTime() {
    Sdks::playTime = this;
    Sdks::analytics = this;
  }

  void Init(PlayTimeSdk::Setup given) override { setup = std::move(given); }
  void CheckUser(bool, const std::string& userId) override { checkedUser = userId; }
  void EnterGame() override { entered = true; }
  int AgeLimit() const override { return age; }
  int RemainingTime() const override { return remaining; }
  void Init(const std::string&, const std::string&, const std::string&, bool) override {
    ++analyticsStarts;
  }

  // Raises the event of the 360,000 ms timer directly, so no case has to wait for it.
  static void SixMinutesPass() { TimerModel::Timer(360'000).Event_Time.Invoke(); }

  PlayTimeSdk::Setup setup;
  std::string checkedUser;
  bool entered = false;
  int age = 18;
  int remaining = -1;
  int analyticsStarts = 0;
};

TEST_F(PlayTime, OnlyARefusalQuits) {
  Game game;
  for (const auto& [code, quits] : {std::pair{1030, false}, {1000, true}, {9002, true}}) {
    // One game hears all three codes, so the flag of the last one has to be cleared.
    game.Seen().quit = false;
    setup.onVerdict(code);
    EXPECT_EQ(game.Seen().quit, quits) << code;
  }
  EXPECT_FALSE(entered);
}

TEST_F(PlayTime, OnlyAMinorIsStoppedWhenTheTimeIsUp) {
  Game game;
  StartFromSave(game, R"("lkey":"LOCALKEY")");
  EXPECT_EQ(checkedUser, "LOCALKEY");
  setup.onVerdict(500);
  game.Wait(6);
  EXPECT_TRUE(entered);

  age = 17;
  remaining = 0;
  setup.onVerdict(500);
  game.Wait(6);
  // Covers both rounds: the adult with -1 left, and the minor with exactly 0 left, which is not
  // yet over.
  EXPECT_FALSE(game.Seen().quit);
  remaining = -1;
  game.Wait(5.1);
  EXPECT_TRUE(game.Seen().quit);
}

TEST_F(PlayTime, AnalyticsStartOnceAfterSixMinutes) {
  Game game;
  StartFromSave(game, R"("gametime":3600)");
  EXPECT_EQ(analyticsStarts, 0);
  SixMinutesPass();
  SixMinutesPass();
  EXPECT_EQ(analyticsStarts, 1);
}

// The limit lies above 3600 seconds: 3600 in the case before still waits for the timer, 3601 does
// not.
TEST_F(PlayTime, AnalyticsStartAtOnceAfterAnHourOfPlay) {
  Game game;
  StartFromSave(game, R"("gametime":3601)");
  EXPECT_EQ(analyticsStarts, 1);
  SixMinutesPass();
  EXPECT_EQ(analyticsStarts, 1);
}

TEST_F(PlayTime, AnalyticsStayOffForFlaggedData) {
  Game game;
  StartFromSave(game, R"("dstat":1)");
  SixMinutesPass();
  EXPECT_EQ(analyticsStarts, 0);
  EXPECT_EQ(TimerModel::Timer(360'000).Event_Time.Count(), 0U);
}

}  // namespace
