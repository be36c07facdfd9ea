/*
 * Plays the main screen through its handlers: a case starts a game, presses buttons by handler
 * name, then reads the texts, toasts and reachable controls. An open window is recognised by the
 * first tab being out of reach. Cases that loop over buttons give each pass a child process
 * through Installation::Run, because a process can start one game and no more. Some cases also
 * change the hero or the ladder directly, to see whether the screen follows.
 */
#include "shell/main_screen.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/layers.h"
#include "engine/typesetting.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"
#include "support/nodes.h"
#include "support/play.h"

namespace {

// A window that dims the screen covers the tabs.
bool AWindowIsOpen(const Game& game) { return !game.CanPress("MainWin::OpenSubView(1)"); }

void OpenTab(Game& game, int tab) { game.Press(fmt::format("MainWin::OpenSubView({0})", tab)); }

TEST(MainScreen, FeaturesOpenAtTheirLevelAndNotBefore) {
  struct Gate {
    int tab;
    const char* handler;
    int level;
  };
  for (const Gate gate :
       {Gate{4, "MainWin::OnClickTravel2View", 25}, Gate{2, "MainWin::OnClickRingView", 80},
        Gate{3, "MainWin::OnClickXianHunView", 150}}) {
    SCOPED_TRACE(gate.handler);
    // The child process starts with no window open, so the window of one gate cannot hide the
    // button of the next.
    Installation().Run([gate](Game& game) {
      StartFromSave(game, HeroOfLevel(gate.level - 1));
      OpenTab(game, gate.tab);
      game.Press(gate.handler);
      EXPECT_TRUE(game.Toasted(fmt::format("达到{0}级后开启该功能", gate.level)));
      EXPECT_FALSE(AWindowIsOpen(game));
      // The level is written straight into the hero's data and the same button is pressed again on
      // the same tab. So the gate must be checked at the press: with the first entry, 24 is
      // refused and 25 opens.
      HeroMould::Ist().data->level = gate.level;
      game.Press(gate.handler);
      EXPECT_TRUE(AWindowIsOpen(game));
    });
  }
}

TEST(MainScreen, EveryUngatedButtonOpensAWindow) {
  const std::map<int, std::vector<std::string>> buttonsByTab = {
      {1, {"UpCrate", "GemCrate", "TaskView", "SeveDayGiftView", "OnlineGiftView"}},
      {2, {"StrenView", "RefineView", "GoodsView"}},
      {3, {"PetBagView", "FramView", "FramDunView", "PetEquipView"}},
      {4, {"SignView", "BossView", "PetBossView", "XianHunBossView"}}};
  for (const auto& [tab, buttons] : buttonsByTab) {
    for (const std::string& button : buttons) {
      // Capturing `button` by reference is fine because Run waits for the child to end before it
      // returns.
      Installation().Run([tab = tab, &button](Game& game) {
        StartFromSave(game, HeroOfLevel(50));
        OpenTab(game, tab);
        game.Press("MainWin::OnClick" + button);
        EXPECT_TRUE(AWindowIsOpen(game)) << button;
      });
    }
  }
}

TEST(MainScreen, ThePetTabIsRefusedBelowLevelTenButStillClosesTheEquipmentWindow) {
  Game game;
  StartFromSave(game, HeroOfLevel(9));
  OpenTab(game, 2);
  game.Press("MainWin::OnClickEquipView");
  // Without this check the later EXPECT_FALSE would also pass if the equipment window had never
  // opened.
  ASSERT_TRUE(game.Shows("血量："));
  OpenTab(game, 3);
  EXPECT_TRUE(game.Toasted("达到10级后开启该功能"));
  EXPECT_FALSE(game.Shows("血量："));
  // The button belongs to tab 2, so reaching it shows that the refused press left the old tab in
  // place.
  EXPECT_TRUE(game.CanPress("MainWin::OnClickStrenView"));

  HeroMould::Ist().data->level = 10;
  OpenTab(game, 3);
  EXPECT_FALSE(game.CanPress("MainWin::OnClickStrenView"));
  EXPECT_FALSE(game.CanPress("MainWin::OnClickPetEquipView"));
  game.Press("MainWin::OnClickPetView");
  EXPECT_TRUE(game.Toasted("请先出战宠物"));
}

TEST(MainScreen, ALevelUpShowsInTheTopBarAndBringsItsButton) {
  Game game;
  StartFromSave(game, HeroOfLevel(4));
  EXPECT_FALSE(game.CanPress("MainWin::OnClickOnlineGiftView"));
  // Exactly the experience limit is added, which must be enough to go from level 4 to 5. The
  // online gift button appears there, while the seven-day one has to wait.
  HeroMould::Ist().data->AddExp(HeroMould::Ist().data->exp_lim);
  EXPECT_TRUE(game.Shows("等级:5"));
  EXPECT_TRUE(game.CanPress("MainWin::OnClickOnlineGiftView"));
  EXPECT_FALSE(game.CanPress("MainWin::OnClickSeveDayGiftView"));
}

TEST(MainScreen, AFullIronStoreIsPointedOutAtOnce) {
  Game game;
  const int capacity = MakeMould::Ist().MAX_STONE_NUM();
  // Doubled braces come out of fmt as single ones; {0} becomes the store's capacity, so the iron
  // sits exactly at the limit.
  StartFromSave(game, fmt::format(R"("Player":{{"gold":123456,"stone":{0}}})", capacity));
  game.Frame();
  EXPECT_TRUE(game.Shows(fmt::format("仓库容量：{0}", capacity)));
  // The bar shortens 123456 to 12.3 units of ten thousand, while the window opened below gives the
  // full number.
  EXPECT_TRUE(game.Shows("12.3万"));
  game.Press("MainTop::OnClickGod");
  EXPECT_TRUE(game.Shows("金币：123456"));
}

TEST(MainScreen, TheTopBarShowsTheLongestAmountsClearOfTheirIconsAndStillLegible) {
  Game game;
  StartFromSave(game, R"("Player":{"gold":999999000,"stone":100000000,"gem":2147483647})");
  game.Frame();
  for (const auto& [amount, icon] :
       {std::pair{"99999.9万", "Goods/2"}, {"100000000", "Goods/5"}, {"2147483647", "Goods/1"}}) {
    SCOPED_TRACE(amount);
    Text* text = nullptr;
    Image* picture = nullptr;
    VisitShown(Layers::Get(Layer::kMenuTop), [&](Node& node) {
      // The iron is red while the store is full.
      auto* shown = dynamic_cast<Text*>(&node);
      if (shown && (shown->GetText() == amount ||
                    shown->GetText() == ColorUtil::SetTextStrColor(amount, COLOR_TYPE::red))) {
        text = shown;
      }
      if (auto* image = dynamic_cast<Image*>(&node); image && image->SpriteName() == icon) {
        picture = image;
      }
    });
    // Stops the case here if either node was not found, since both pointers are used below.
    ASSERT_TRUE(text && picture);
    const Rect ink = text->InkRect();
    const Rect iconRect = picture->CanvasRect();
    EXPECT_GT(ink.left, iconRect.left + iconRect.width);
    // It may be set smaller to fit, but no smaller than 20 units.
    const float natural = TypesetParagraph(text->GetText(), {}, 0).size.x;
    // The ratio of drawn to natural width gives the scale, applied to a size of 24. A text 120
    // wide by nature must cover at least 100, as 24 * 100 / 120 = 20.
    EXPECT_GE(24 * ink.width / natural, 20);
  }
}

TEST(MainScreen, TheAutoBossSwitchFollowsTheLadderBothWays) {
  Game game;
  StartNewGame(game);
  game.Press("MainWin::OnClickToggle");
  EXPECT_TRUE(MonMould::Ist().autoToBoss);
  // Switches the ladder off without the button. The next press must therefore switch it on; a
  // button that trusted its own last position would switch it off instead.
  MonMould::Ist().ChangeAuto_MM(false);
  game.Press("MainWin::OnClickToggle");
  EXPECT_TRUE(MonMould::Ist().autoToBoss);
}

}  // namespace
