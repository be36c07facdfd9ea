/*
 * Presses the developer panel's buttons in a level 5 game and checks the gems, the hero's figure
 * and the goods they grant.
 */
#include "shell/developer_panel.h"

#include "hero/hero.h"
#include "save/wallet.h"
#include "support/play.h"

TEST(DeveloperPanel, GrantsWhatItsButtonsSay) {
  Game game;
  StartFromSave(game, HeroOfLevel(5));
  _TestContler::Ist().OpenCrateGwin();
  EXPECT_TRUE(game.Shows("时间差"));
  for (const char* button : {"OnTest2", "OnTest3", "OnTest4", "OnClickFigure(1)"}) {
    game.Press(std::string("TestView::") + button);
  }
  EXPECT_EQ(GameMould::Ist().gem.Num(), 5000);
  EXPECT_EQ(HeroMould::Ist().data->body, 1);
  // The goods are looked up by their counts in the saved text, whatever their order.
  const std::string bag = SaveNow()["Goods"].Dump();
  for (const char* count : {":310", ":51100", ":2000"}) {
    EXPECT_NE(bag.find(count), std::string::npos) << count << " in " << bag;
  }
}
