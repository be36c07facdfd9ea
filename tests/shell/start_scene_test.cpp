/*
 * Checks what happens before play: the agreement screen and the fit of the picture to the display.
 * Both need several starts, so each start is a run in its own process; runs that share an
 * Installation also share its saved preferences.
 */
#include "core/layers.h"
#include "engine/node.h"
#include "support/game.h"

namespace {

TEST(FirstScene, AsksUntilThePlayerAgreesAndADamagedPreferenceFileCountsAsEmpty) {
  Installation installation;
  // Replaces the accepted agreement that Installation writes. The text is unclosed and ends in a
  // byte that is not valid UTF-8, so its agreement must not count.
  installation.Write("preferences.json", "{\"UserAgreement\":1,\xFF");
  installation.settings["privacy_policy_link"] = "https://example.com/privacy";
  installation.Run([](Game& game) {
    game.Press("StartScene::OnClickUserUrl");
    game.Press("StartScene::OnClickUrl");
    EXPECT_EQ(game.Seen().links, std::vector<std::string>{"https://example.com/privacy"});
    game.Press("StartScene::OnClickNo");
    EXPECT_TRUE(game.Seen().quit);
  });
  installation.Run([](Game& game) {
    EXPECT_FALSE(game.Logged("加载中....."));
    game.Press("StartScene::OnClickYes");
    EXPECT_TRUE(game.Logged("加载中....."));
  });
  installation.Run([](Game& game) { EXPECT_TRUE(game.Logged("加载中.....")); });
}

TEST(ScreenFit, OnlyATallScreenShrinksTheGame) {
  // At 1080 by 2340 the scale is 1920 / 2340 = 0.8205128.
  const std::pair<PixelSize, float> cases[] = {
      {{1080, 1920}, 1}, {{1080, 2340}, 0.8205128F}, {{1920, 1080}, 1}};
  for (const auto& [size, scale] : cases) {
    Installation installation;
    installation.setup.options.size = size;
    installation.Run([expected = scale](Game&) {
      EXPECT_FLOAT_EQ(Layers::Get(Layer::kWin).CanvasTransform().scale.x, expected);
    });
  }
}

}  // namespace
