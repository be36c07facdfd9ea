/*
 * Plays six ways of raising the hero's power and checks that the notice of the rise covers no text
 * or control the player needs. A case first plays its steps in a fresh installation, then names
 * the windows to look at. Hidden compares their texts, and the reachable controls of the whole
 * screen, with the notice's rectangle. It returns what is covered, so a failed case prints the
 * texts and handlers by name.
 */
#include "core/views/power_notice.h"

#include <functional>

#include "activities/views/guide_overlay.h"
#include "engine/inspection.h"
#include "equipment/views/comparison_panel.h"
#include "equipment/views/worn_window.h"
#include "hero/views/points_window.h"
#include "pk/views/medal_tip.h"
#include "rings/pattern_controller.h"
#include "rings/views/pattern_window.h"
#include "rings/worn_patterns.h"
#include "shell/views/main_menu.h"
#include "shell/views/top_bar.h"
#include "stage/views/offline_window.h"
#include "support/equipment.h"
#include "support/nodes.h"
#include "support/play.h"

namespace {

// The texts of those views and every control that can be tapped, where the notice lies over them.
std::vector<std::string> Hidden(const std::vector<Node*>& views) {
  Node* notice = Showing<PowerChange>();
  // Without this entry a notice that failed to appear would hide nothing and the case would pass.
  // A window that is not open gets an entry below for the same reason.
  if (!notice) return {"(no notice)"};
  const Rect plate = notice->CanvasRect();
  std::vector<std::string> hidden;
  for (Node* view : views) {
    if (!view) {
      hidden.emplace_back("(a window that is not open)");
      continue;
    }
    VisitShown(*view, [&](Node& node) {
      auto* text = dynamic_cast<Text*>(&node);
      // The text's ink is compared, not the node's rectangle, so empty room around the letters may
      // be covered.
      if (text && !text->GetText().empty() && !plate.Intersect(text->InkRect()).IsEmpty()) {
        hidden.push_back(text->GetText());
      }
    });
  }
  for (const ShownControl& control : ReachableControls()) {
    // Not the backdrops, which take a tap anywhere.
    const bool backdrop = control.rect.width >= 720 || control.rect.height >= 1280;
    if (!backdrop && !plate.Intersect(control.rect).IsEmpty()) hidden.push_back(control.handler);
  }
  return hidden;
}

TEST(PowerNotice, HidesNothingOfTheWindowThatRaisedThePower) {
  struct Case {
    const char* raise;
    std::function<void(Game&)> play;
    // A function, because the windows exist only once the steps have been played; a list made with
    // the table would hold null pointers.
    std::function<std::vector<Node*>()> views;
  };
  const Case cases[] = {
      {"wearing the guide's first item",
       [](Game& game) {
         PressStart(game);
         game.Press("SelectHeroView::OnClickOk");
         game.Wait(1);
         // These taps go by place, not by handler, so the points have to move when the layout
         // does.
         game.Tap({5, -465});
         game.Wait(1);
         game.Tap({183, -567});
       },
       [] {
         return std::vector{Showing<EquipView>(), Showing<MainWin>(), Showing<StoryHelps>(),
                            Showing<MainTop>()};
       }},
      {"wearing a better item over a worn one",
       [](Game& game) {
         StartFromSave(game, HeroOfLevel(300));
         game.Press("MainWin::OpenSubView(2)");
         game.Press("MainWin::OnClickEquipView");
         // The weaker item is worn first, so that the contrast window has a worn one to set the
         // new one against.
         Wear(MakeItem(1, 0, 100));
         EquipContrast::Show(MakeItem(1, 6, 300, 1));
         game.Press("EquipContrast::OnClickUse");
       },
       [] {
         return std::vector{Showing<EquipView>(), Showing<EquipContrast>(), Showing<MainTop>()};
       }},
      {"a war pattern",
       [](Game& game) {
         // The save is JSON members joined as text, hence the comma that leads the second one.
         StartFromSave(game, HeroOfLevel(80) + R"(,"Player":{"piece":8600000})");
         RingContler::Ist().OpenRingView();
         // A frame passes with the window open, so the pattern raises the power while the player
         // is looking at it.
         game.Frame();
         auto pattern = std::make_shared<RingVo>();
         pattern->Config(1, 0, 1);
         RingMould::Ist().ChangeData(pattern);
       },
       [] {
         return std::vector{Showing<RingView>(), Showing<MainTop>()};
       }},
      {"the income of a crate",
       [](Game& game) {
         StartNewGame(game);
         // The income is known once the first fight has begun.
         game.Wait(2);
         game.Press("FastCrateButton::OnClick");
         game.Press("BattleCrate::OnClick");
       },
       [] {
         return std::vector{Showing<OffView>(), Showing<MainTop>()};
       }},
      {"a point of strength",
       [](Game& game) {
         StartFromSave(game, R"("Hero":{"data":{"lv":10,"fp":9}})");
         game.Press("MainWin::OpenSubView(2)");
         game.Press("MainWin::OnClickEquipView");
         game.Press("HeroView::OnClickAdd");
         game.Press("AssignView::OnClickAll(1)");
         game.Press("AssignView::OnClickOk");
       },
       [] {
         return std::vector{Showing<AssignView>(), Showing<MainTop>()};
       }},
      {"the medal's tip",
       [](Game& game) {
         StartFromSave(game, HeroOfLevel(250) + R"(,"Player":{"cre":100000})");
         game.Press("MainWin::OpenSubView(2)");
         game.Press("MainWin::OnClickEquipView");
         game.Press("HeroMedal::OnClickTip");
         game.Press("PkMedalTip::OnClickLv");
       },
       [] {
         return std::vector{Showing<PkMedalTip>(), Showing<MainTop>()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raise);
    // Each case gets its own installation, so power or saves from one cannot reach the next.
    Installation().Run([&c](Game& game) {
      c.play(game);
      // Until the rise shows beside the number, at the notice's widest.
      game.Wait(1.2);
      EXPECT_EQ(Hidden(c.views()), std::vector<std::string>{});
    });
  }
}

}  // namespace
