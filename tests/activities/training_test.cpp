/*
 * Sends the hero to timed training maps, by way of the windows and by direct calls to
 * Travel2Mould, and checks cost, countdown and reward. The tests replace the map table with four
 * rows around level 70. A start takes gems and one of five daily turns, the training goes on while
 * the game is closed, and a claim frees the map for another start. Closing the window must also
 * release the timer.
 */
#include "activities/training.h"

#include "config/tables.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr std::string_view kStart = "Travel2Item::OnClickStart";
constexpr std::string_view kClaim = "Travel2Item::OnClickReward";
constexpr std::string_view kHero = R"("Player":{"gem":50},"Hero":{"data":{"lv":70}})";

// At level 70 two of these are open, one is locked and one is not listed yet.
void UseFourMaps() {
  // The list holds pointers to the rows of the dictionary, so both are emptied together and filled
  // again from the same rows.
  ConfigData::travel2List.clear();
  ConfigData::travel2Dic.Clear();
  // The second number is the level that opens a map, the third the level from which it is listed.
  // At 70 the map with 71 and 70 is shown but locked, and the one with 120 and 71 is absent.
  for (const Base_travel2& map : {Base_travel2{4, 120, 71, "雪山", 600, 40, 0, 0},
                                  Base_travel2{3, 71, 70, "沙漠", 600, 30, 0, 0},
                                  Base_travel2{2, 70, 25, "竹林", 600, 20, 500, 1000},
                                  Base_travel2{1, 25, 1, "小溪", 60, 10, 5, 5}}) {
    ConfigData::travel2Dic.Put(map.id, map);
    ConfigData::travel2List.push_back(ConfigData::travel2Dic.Find(map.id));
  }
}

void OpenTraining(Game& game) {
  UseFourMaps();
  game.Wait(1.1);
  game.Press("MainWin::OpenSubView(4)");
  game.Press("MainWin::OnClickTravel2View");
}

TEST(Training, FinishesAcrossARestartAndPaysFiveStacks) {
  Installation installation;
  installation.Run([](Game& game) {
    StartFromSave(game, kHero);
    OpenTraining(game);
    EXPECT_TRUE(game.Shows("沙漠 Lv.71"));
    EXPECT_FALSE(game.Shows("雪山"));
    game.Press(kStart);
    EXPECT_EQ(GameMould::Ist().gem.Num(), 30);
    EXPECT_TRUE(game.Shows("正在历练:9分59秒"));
    EXPECT_FALSE(game.CanPress(kStart));
    // A claim during the countdown must leave the training running, since the next run still finds
    // it to finish.
    Travel2Mould::Ist().GetReward();
    EXPECT_EQ(SaveNow()["Travel2"]["s"].AsInt(), 2);
  });
  // The training lasts 600 seconds, so it ends between the two runs.
  installation.setup.clock += 700;
  installation.Run([](Game& game) {
    PressStart(game);
    game.Wait(1.1);
    game.Press("OffView::CloseView");
    OpenTraining(game);
    EXPECT_TRUE(game.Shows("已完成"));
    game.Wait(1.1);
    game.Press(kClaim);
    EXPECT_GE(GameMould::Ist().dan.Num(), 500);
    // The row's range of 500 to 1000 is split over five stacks of 100 to 199 each, and 5 * 199 =
    // 995.
    EXPECT_LE(GameMould::Ist().dan.Num(), 995);
    game.Press("Reward::OnClickYes");
    EXPECT_TRUE(game.CanPress(kStart));
    EXPECT_TRUE(game.Shows("今日剩余次数:4"));
  });
}

TEST(Training, RefusalsCostNothing) {
  Game game;
  StartFromSave(game, kHero);
  UseFourMaps();
  game.Wait(1.1);
  Travel2Mould& training = Travel2Mould::Ist();
  const Base_travel2& brook = *Travel2Mould::GetCrDg(1, false);

  // This map costs 51 gems and the hero owns 50.
  training.StartTravel({5, 1, 1, "天宫", 60, 51, 0, 0});
  EXPECT_TRUE(game.Toasted("钻石不足，无法开始！"));
  training.times = 5;
  training.StartTravel(brook);
  EXPECT_TRUE(game.Toasted("今日次数已用完，请明天再来！"));
  training.times = 0;
  training.StartTravel(brook);
  // The second start fails because the first is still running. One payment of 10 leaves 40 gems,
  // and one turn is counted.
  training.StartTravel(brook);
  EXPECT_TRUE(game.Toasted("正在进行历练，无法切换地图！"));
  EXPECT_EQ(GameMould::Ist().gem.Num(), 40);
  EXPECT_EQ(training.times, 1);
}

TEST(Training, TheLastOpenMapAndTheLastOfAllAreMarked) {
  Game game;
  StartFromSave(game, kHero);
  UseFourMaps();
  std::vector<int> marked;
  for (const Base_travel2* map : ConfigData::travel2List) {
    if (Travel2Mould::IsBest(*map)) marked.push_back(map->id);
  }
  // Map 4 is the last of all and map 2 the highest one open at level 70. The ids follow the list,
  // which runs from the highest map down.
  EXPECT_EQ(marked, (std::vector{4, 2}));
}

TEST(Training, TheCountdownCatchesUpAfterTimeInTheBackgroundAndEndsWithTheWindow) {
  Game game;
  StartFromSave(game, kHero);
  OpenTraining(game);
  // Counted with the window open but before the start, so a listener added for the countdown would
  // show up if closing left it behind.
  const size_t listeners = TimerModel::Timer(1000).Event_Time.Count();
  game.Press(kStart);
  // 600 - 330 leaves 4 minutes 30 seconds, far enough from a full minute for the text to hold.
  game.Away(330);
  EXPECT_TRUE(game.Shows("正在历练:4分"));
  game.TryPress("OffView::CloseView");
  game.Press("Travel2View::CloseView");
  EXPECT_EQ(TimerModel::Timer(1000).Event_Time.Count(), listeners);
}

}  // namespace
