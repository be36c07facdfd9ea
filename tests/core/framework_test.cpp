/*
 * Pins down the order and timing rules of events, timers, the server clock, reused cells and the
 * dialog. The timer tests step TimerModel::Update by hand with chosen frame lengths, while the
 * clock, cell and dialog tests build a Game and let it run. Most state sits behind static members,
 * so a step acts on what the steps before it left there.
 */
#include <gmock/gmock.h>

#include "core/alert.h"
#include "core/cell_list.h"
#include "core/server_time.h"
#include "core/timers.h"
#include "core/views/show_icon.h"
#include "support/game.h"

namespace {

struct Listener {
  void A() { heard += "a"; }
  void B() { heard += "b"; }
  void Swap() {
    event.Remove(this, &Listener::A);
    event.Add(this, &Listener::B);
  }
  std::string Raise() {
    heard.clear();
    event.Invoke();
    return heard;
  }

  EventType<> event;
  std::string heard;
};

TEST(Events, RemovingTakesTheLastEqualSubscriptionOfThatObjectOnly) {
  Listener listener;
  Listener other;
  // With a, b, a subscribed, taking the later A leaves ab; taking the first would leave ba.
  for (const auto method : {&Listener::A, &Listener::B, &Listener::A})
    listener.event.Add(&listener, method);
  listener.event.Remove(&other, &Listener::A);
  EXPECT_EQ(listener.Raise(), "aba");
  listener.event.Remove(&listener, &Listener::A);
  EXPECT_EQ(listener.Raise(), "ab");
}

// A raise runs over the subscriptions it began with: A is still heard after Swap removed it, and B
// is not. In the second raise Swap adds another B, which has to wait in turn, so a single b is
// heard.
TEST(Events, ChangesDuringARaiseHoldFromTheNextOne) {
  Listener listener;
  listener.event.Add(&listener, &Listener::Swap);
  listener.event.Add(&listener, &Listener::A);
  EXPECT_EQ(listener.Raise(), "a");
  EXPECT_EQ(listener.Raise(), "b");
}

TEST(Timers, ALongFrameIsCaughtUpOneFiringAFrame) {
  int fired = 0;
  TimerModel::Timer(1000).Event_Time.Add([&] { ++fired; });
  std::vector<int> counts;
  // A firing keeps the time left over: 2.5 s fires once and leaves 1.5, the next frame makes 1.6
  // and fires, 0.7 is too little, 1.1 fires again.
  for (const float frame : {2.5F, 0.1F, 0.1F, 0.4F}) {
    TimerModel::Update(frame);
    counts.push_back(fired);
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 2, 3));
}

TEST(Timers, DelaysFireOnceNewestFirstAndMayBeCancelledFromAnyHandler) {
  std::string fired;
  const auto delay = [&](int ms, char name) {
    auto timer = TimerModel::Delay(ms);
    timer->Event_Time.Add([&fired, name] { fired += name; });
    return timer;
  };
  delay(100, 'a');
  const auto cancelled = delay(100, 'b');
  const auto last = delay(100, 'c');
  // Cancels its own delay while that is firing, and b, which is due in the same update. The new n
  // has no wait, yet it comes one update later.
  last->Event_Time.Add([&] {
    TimerModel::ClearDelay(last);
    TimerModel::ClearDelay(cancelled);
    delay(0, 'n');
  });
  TimerModel::Timer(1000).Event_Time.Add([&] { delay(0, 'p'); });

  // The repeating timer's handler runs before the delays, so its p is the newest of them and
  // leads.
  TimerModel::Update(1);
  EXPECT_EQ(fired, "pca");
  TimerModel::ClearDelay(last);
  TimerModel::Update(0.5F);
  EXPECT_EQ(fired, "pcan");
  EXPECT_EQ(TimerModel::CountTimers(), 1U);
}

TEST(Timers, DurationsRead) {
  // 86460 is a day and a minute: the brief form keeps the two largest units, 1d:0, while TimeHHMM
  // lets the hours run past a day, 24 and 1.
  const std::tuple<int64_t, const char*, const char*, const char*> cases[] = {
      {-1, "00:00", "00分00秒", "00分00秒"},
      {0, "00:00", "0秒", "0秒"},
      {120, "2:0", "2分", "2分0秒"},
      {3600, "1:0", "1小时", "1小时0分"},
      {3605, "1:0", "1小时5秒", "1小时0分"},
      {86460, "1d:0", "1天0小时1分", "24小时1分"},
      {90000, "1d:1", "1天1小时", "25小时0分"},
  };
  for (const auto& [seconds, brief, shown, hoursAndMinutes] : cases) {
    EXPECT_EQ(TimerModel::TimeShort(seconds), brief);
    EXPECT_EQ(TimerModel::TimeShow(seconds), shown);
    EXPECT_EQ(TimerModel::TimeHHMM(seconds), hoursAndMinutes);
  }
}

TEST(ServerClock, CountsTimeAwayAndTurnsTheDayAtMidnightInChina) {
  constexpr int64_t kMidnight = 1798300800;  // 2026-12-26 16:00 UTC
  Installation installation;
  installation.setup.clock = kMidnight - 100;
  Game game(installation);
  EXPECT_EQ(TimerModel::NowTime(), 0);
  // 2 + 96 seconds leave the clock two short of midnight.
  game.Wait(2);
  game.Away(96);
  EXPECT_EQ(TimerModel::Today(), kMidnight - 86400);
  game.Away(2);
  EXPECT_EQ(TimerModel::Today(), kMidnight);
  EXPECT_EQ(TimerModel::LocalToday(), kMidnight);
}

TEST(ServerClock, NeverRunsBehindASaveAndThenIgnoresTheServer) {
  Game game;
  ServerTime::CatchUpWith(2'000'000'000);
  game.Wait(3);
  ServerTime::CatchUpWith(1'900'000'000);
  EXPECT_EQ(TimerModel::NowTime(), 2'000'000'003);
}

TEST(ServerClock, ASaveAheadOfItPutsItExactlyOnTheStampFromAnyTime) {
  constexpr int64_t kStamp = 1'798'250'000;
  Game game;
  game.Wait(2.4);
  // From INT64_MIN the distance to the stamp does not fit in 64 bits, so adding the difference
  // would overflow.
  for (const int64_t from : {INT64_MIN, int64_t{-1}, int64_t{0}, kStamp - 1}) {
    ServerTime::time = from;
    ServerTime::CatchUpWith(kStamp);
    EXPECT_EQ(TimerModel::NowTime(), kStamp) << from;
  }
  ServerTime::time = INT64_MAX;
  ServerTime::CatchUpWith(kStamp);
  EXPECT_EQ(TimerModel::NowTime(), INT64_MAX);
}

TEST(CellLists, HandOutTheHiddenCellsInOrderBeforeMakingNewOnes) {
  Game game;
  Node& parent = Layers::Get(Layer::kTop);
  CellList<ShowIcon> cells("UI/Common/ShowIcon");
  ShowIcon* first = &cells.CreateItem(parent);
  ShowIcon* second = &cells.CreateItem(parent);
  // Clear hides the cells but keeps them, so the two pointers can still be compared.
  cells.Clear();
  EXPECT_EQ(&cells.CreateItem(parent), first);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(&cells.CreateItem(parent), second);
  cells.CreateItem(parent);
  EXPECT_EQ(cells.list.size(), 3U);
}

TEST(Dialog, OneAnswerGoesOnceToEveryoneWhoAsked) {
  Game game;
  std::vector<AlertType> answers;
  for (const char* question : {"第一问", "第二问"}) {
    Alert::crgEvent_onclick.Add([&](AlertType answer) { answers.push_back(answer); });
    Alert::Show(question, "是", "否");
  }
  EXPECT_FALSE(game.Shows("第一问"));
  game.Press("Alert::OnCloseClick");
  Alert::Show("通知");
  EXPECT_FALSE(game.CanPress("Alert::OnCloseClick"));
  game.Press("Alert::OnClickYes");
  // Yes to the notice adds no third answer, because the subscriptions ended with the answer before
  // it.
  EXPECT_THAT(answers, testing::ElementsAre(AlertType::no, AlertType::no));
  EXPECT_FALSE(game.Shows("通知"));
}

}  // namespace
