#include "activities/guide.h"

#include "stage/stage_ladder.h"
#include "support/play.h"

namespace {

void ReachTheGuide(Game& game) {
  PressStart(game);
  game.Press("SelectHeroView::OnClickOk");
}

TEST(Guide, TappingWhereTheHandPointsPlaysTheFirstMinutes) {
  struct Step {
    const char* says;
    Vec2 hand;
  };
  Game game;
  ReachTheGuide(game);
  for (const Step step :
       {Step{"点击这里可以打造装备！", {5, -465}}, Step{"点击这里，穿上装备！", {183, -567}},
        Step{"点击这里，关闭界面，继续冒险！", {311, 493}},
        Step{"点击这里，下一轮即挑战Boss!", {212, 438}}, Step{"介绍就到这啦", {0, 300}}}) {
    game.Wait(1);
    ASSERT_TRUE(game.Shows(step.says));
    game.Tap(step.hand);
  }
  EXPECT_FALSE(game.Shows("跳过引导"));
  EXPECT_FALSE(SaveNow()["Equip"]["list"].IsNull());

  for (int second = 0; second < 120 && MonMould::Ist().lv < 2; ++second) game.Wait(1);
  EXPECT_TRUE(game.Shows("第2关"));
}

TEST(Guide, OnlyTheAwaitedActionMovesItOn) {
  Game game;
  ReachTheGuide(game);
  StoryModel::GuideHelps(1, GUIDE_TYPE::start);
  for (const int step : {1, 3, 4}) StoryModel::GuideHelps(step, GUIDE_TYPE::start);
  StoryModel::GuideHelps(2, GUIDE_TYPE::battleMap);
  EXPECT_TRUE(game.Shows("穿上装备"));
}

TEST(Guide, ItComesBackNeitherAfterSkippingNorAfterARestart) {
  Installation installation;
  installation.Run([](Game& game) {
    ReachTheGuide(game);
    SaveNow();
    game.Press("StoryHelps::OnClickSkip");
    StoryModel::GuideHelps(1, GUIDE_TYPE::start);
    EXPECT_FALSE(game.Shows("点击这里"));
  });
  Game game(installation);
  PressStart(game);
  StoryModel::GuideHelps(1, GUIDE_TYPE::start);
  EXPECT_FALSE(game.Shows("点击这里"));
}

}  // namespace
