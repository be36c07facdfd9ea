/*
 * Checks that redrawing just the changed parts yields the same pixels as a full redraw, and that
 * the picture cache stays bounded. Both tests use a small screen, which keeps drawing and
 * comparing quick.
 */
#include "engine/renderer.h"

#include "core/messages.h"
#include "engine/node.h"
#include "support/extra_assets.h"
#include "support/game.h"

namespace {

TEST(Renderer, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingEverything) {
  Installation installation;
  installation.setup.options.size = PixelSize{270, 480};
  Game game(installation);
  ExtraAssets assets;
  Node& stack =
      assets.Show(R"(<Node><Node size="200" fill="#f00"/><Node size="300 100" fill="#00f8"/>
      <Figure skeleton="Hero/girl/M" play="walk" pos="100 0"/></Node>)");
  for (int frame = 0; frame < 60; ++frame) {
    if (frame % 20 == 0) MessageModel::Show("提示");
    if (frame % 7 == 0) stack.Children().front()->BringToFront();
    game.Frame();
    Renderer& renderer = game.Draw();
    if (frame % 10 != 9) continue;
    // Copied first, because the full redraw replaces the picture. Toasts come every 20 frames and
    // the order changes every 7, so the comparisons meet different mixes of the two.
    const Bitmap patched = game.Screen();
    renderer.RedrawAll();
    game.Draw();
    ASSERT_TRUE(patched.pixels == game.Screen().pixels) << "frame " << frame;
  }
}

TEST(Renderer, TheCacheOfPicturesStaysWithinItsBound) {
  Installation installation;
  installation.setup.options.size = PixelSize{180, 320};
  Game game(installation);
  ExtraAssets assets;
  Node& panel = assets.Show(R"(<Node background="Theme/window"/>)");
  for (float height = 600; height < 1200; height += 10) {
    panel.SetSize({700, height});
    // Sixty heights ask for sixty sizes of the window picture; the bound is ten screens at four
    // bytes a pixel.
    EXPECT_LT(game.Draw().CachedBytes(), 10U * 180 * 320 * 4);
  }
}

}  // namespace
