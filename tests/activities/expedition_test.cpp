/*
 * Plays timed expeditions through the game's windows and by direct calls to TravelMdle, then
 * compares wallet, relic bag and texts with exact sums. A trip runs from a paid start through a
 * countdown to a claim, and time spent outside the game counts towards it. Where the clock is
 * moved, a wait of 1.1 seconds often follows, so that a one-second tick can notice the change.
 */
#include "activities/expedition.h"

#include "config/tables.h"
#include "items/bag.h"
#include "save/wallet.h"
#include "support/charms.h"
#include "support/play.h"

namespace {

constexpr std::string_view kStart = "TravelView::OnClickStart";
constexpr std::string_view kClaim = "TravelView::OnClickReward";

void OpenExpedition(Game& game) {
  game.Press("MainWin::OpenSubView(3)");
  game.Press("MainWin::OnClickPetEquipView");
  game.Press("PetEquipView::OnClickOpenTraval");
}

int64_t Gold() { return GameMould::Ist().gold.Num(); }

TEST(Expedition, FinishesAcrossARestartAndPaysOnce) {
  Installation installation;
  installation.Run([](Game& game) {
    StartFromSave(game, R"("Player":{"gold":1000},"Hero":{"data":{"lv":50}})");
    game.Wait(1.1);
    OpenExpedition(game);
    EXPECT_TRUE(game.Shows("每次探险消耗1000金币"));
    game.Press(kStart);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(game.Shows("正在探险:29分59秒"));
    EXPECT_FALSE(game.CanPress(kStart));
    // Claiming during the countdown must pay nothing, which the empty relic list proves.
    TravelMdle::Ist().GetReward();
    EXPECT_TRUE(PetEquipMould::Ist().list.empty());
    SaveNow();
  });
  // The trip takes 1800 seconds, so it ends while no game is running.
  installation.setup.clock += 1900;
  installation.Run([](Game& game) {
    PressStart(game);
    game.Wait(1.1);
    game.Press("OffView::CloseView");
    OpenExpedition(game);
    EXPECT_TRUE(game.Shows("已探险完成"));
    game.Press(kClaim);
    EXPECT_TRUE(game.Shows("获得奖励"));
    TravelMdle::Ist().GetReward();
    EXPECT_EQ(PetEquipMould::Ist().BagNum(), TravelMdle::GetCrDg(50, false)->num);
    EXPECT_TRUE(game.Shows("今日剩余次数:4"));
  });
}

TEST(Expedition, PaysByTheHerosLevelItsRowAndTheWornRelic) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":52}},"PE":{"list":[{"t":2,"q":2,"lv":1,"p":2}]})");
  ConfigData::travelDic.Clear();
  ConfigData::travelDic.Put(1, {.id = 1, .start = 52, .end = 52, .num = 3, .c2 = 100, .c6 = 10});

  // A type and a quality for each relic; then essence, gems and gold.
  game.ForceRolls({1, 9, 5, 10, 3, 110, 45, 7, 499});
  TravelMdle::Get_Reward();

  std::vector<std::pair<int, int>> relics;
  for (const auto& relic : PetEquipMould::Ist().list) relics.emplace_back(relic->type, relic->qua);
  // The worn relic from the save stays first. For the new ones the quality roll is held against
  // c6, then c2: 9 is below 10 and gives 6, 10 falls within the next 100 and gives 2, and 110 lies
  // past both and gives 1.
  EXPECT_EQ(relics, (std::vector<std::pair<int, int>>{{2, 2}, {1, 6}, {5, 2}, {3, 1}}));
  // A tenth of 135 goes to the even 14.
  EXPECT_EQ(GoodsMould::Ist().GetNum(31), 135 + 14);
  EXPECT_EQ(GameMould::Ist().gem.Num(), 59);
  // The gold roll is multiplied by the hero's level: 499 * 52 = 25,948.
  EXPECT_EQ(Gold(), 25'948);
  EXPECT_EQ(TravelMdle::GetCrDg(53, false), nullptr);
}

TEST(Expedition, NeverTakesEssenceFromAHeroBelowItsLevel) {
  Game game;
  StartFromSave(game, R"("Hero":{"data":{"lv":10}},"Goods":{"list":[{"i":31,"n":5}]})");
  TravelMdle::Get_Reward();
  EXPECT_EQ(GoodsMould::Ist().GetNum(31), 5);
}

TEST(Expedition, RefusalsCostNothingAndANewDayGivesTheStartsBack) {
  Game game;
  StartFromSave(game, R"("Player":{"gold":999},"Hero":{"data":{"lv":50}})");
  game.Wait(1.1);
  TravelMdle& trip = TravelMdle::Ist();
  trip.StartTravel();
  EXPECT_TRUE(game.Toasted("金币不足，无法进行探索！"));
  EXPECT_EQ(trip.times, 0);

  GameMould::Ist().gold.SetNum(6000);
  // Five starts cost 5000 and the sixth is refused by the daily count, although 1000 gold is left.
  // StartTravel accepts a start while a trip is running, so the calls need no wait between them.
  for (int i = 0; i < 6; ++i) trip.StartTravel();
  EXPECT_TRUE(game.Toasted("今日探索次数已用完，请明天再来！"));
  EXPECT_EQ(Gold(), 1000);

  game.Away(86'400);
  game.Wait(1.1);
  EXPECT_EQ(trip.times, 0);
  EXPECT_EQ(trip.travelState, TravelMdle::kFinished);
}

TEST(Expedition, TheCountdownCatchesUpAfterTimeInTheBackground) {
  Game game;
  StartFromSave(game, R"("Player":{"gold":1000},"Hero":{"data":{"lv":50}})");
  OpenExpedition(game);
  game.Press(kStart);
  // 1800 - 1230 leaves 9 minutes 30 seconds; comparing the minutes alone tolerates a few seconds
  // of running time.
  game.Away(1230);
  EXPECT_TRUE(game.Shows("正在探险:9分"));
}

}  // namespace
