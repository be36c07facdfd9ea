/*
 * Walks a new player through the guide by tapping where its hand points, and checks that the
 * overlay neither hides nor blocks what it explains. The helpers measure the overlay's bubble,
 * then switch the overlay off for a moment to collect the controls and texts beneath it. Other
 * tests report steps straight to StoryModel::GuideHelps, to show which reports move the guide on
 * and that it stays away once skipped.
 */
#include "activities/guide.h"

#include <algorithm>
#include <string_view>

#include "activities/views/guide_overlay.h"
#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/inspection.h"
#include "engine/text.h"
#include "stage/stage_ladder.h"
#include "support/nodes.h"
#include "support/play.h"

namespace {

void ReachTheGuide(Game& game) {
  PressStart(game);
  game.Press("SelectHeroView::OnClickOk");
}

// Searches depth first and returns the first match, or null when the id is nowhere below the node.
Node* FindPart(Node& node, std::string_view id) {
  if (node.Id() == id) return &node;
  for (const auto& child : node.Children()) {
    if (Node* found = FindPart(*child, id)) return found;
  }
  return nullptr;
}

// A part of the guide's overlay, by its id in the template.
Node& OverlayPart(std::string_view id) {
  Node* part = FindPart(StoryHelps::Ist().gameObject(), id);
  EXPECT_TRUE(part) << id;
  // Falling back to the overlay's root lets the test report the missing part and go on without
  // following a null pointer.
  return part ? *part : StoryHelps::Ist().gameObject();
}

// What the player would see without the guide: every control that a tap reaches, and every text
// that nothing drawn after it covers.
std::vector<ShownText> UnderTheGuide() {
  // The overlay has to be off while controls and texts are collected, or it would be measured
  // against itself. It is switched on again before returning, because the callers go on playing
  // with it.
  StoryHelps::Ist().SetActive(false);
  std::vector<ShownText> seen;
  for (const ShownControl& control : ReachableControls()) {
    seen.push_back({control.handler, control.rect});
  }
  // The nodes that are showing, in the order they are drawn.
  std::vector<Node*> order;
  VisitShown(Engine::Root(), [&](Node& node) { order.push_back(&node); });
  for (auto shown = order.begin(); shown != order.end(); ++shown) {
    auto* text = dynamic_cast<Text*>(*shown);
    if (!text || text->GetText().empty()) continue;
    const Rect rect = text->InkRect();
    // A tap is tried at the centre of the text. If the node it hits is found from this point of
    // the drawing order onwards, the text counts as covered; an earlier node, or none, leaves it
    // visible. A text covered merely at its edge is therefore still collected.
    if (std::find(shown, order.end(), Input::HitTest(rect.Centre())) == order.end()) {
      seen.push_back({text->GetText(), rect});
    }
  }
  StoryHelps::Ist().SetActive(true);
  return seen;
}

// The box around the node and everything shown in it.
Rect Extent(Node& node) {
  Rect extent = node.CanvasRect();
  for (const auto& child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    const Rect inner = Extent(*child);
    // Empty boxes are skipped, since their position would stretch the union for nothing. A node
    // without a size of its own takes over the first child box that has one.
    if (inner.IsEmpty()) continue;
    if (extent.IsEmpty()) {
      extent = inner;
      continue;
    }
    // The right and top edges must be computed before left and bottom are overwritten. With a box
    // from 0 to 10 and a child from -5 to 3, right stays 10, left becomes -5 and the width 15.
    const float right = std::max(extent.left + extent.width, inner.left + inner.width);
    const float top = std::max(extent.bottom + extent.height, inner.bottom + inner.height);
    extent.left = std::min(extent.left, inner.left);
    extent.bottom = std::min(extent.bottom, inner.bottom);
    extent.width = right - extent.left;
    extent.height = top - extent.bottom;
  }
  return extent;
}

void ExpectTheBubbleCoversNothing(std::string_view entry) {
  const Rect bubble = Extent(OverlayPart("dialog"));
  for (const ShownText& under : UnderTheGuide()) {
    EXPECT_TRUE(bubble.Intersect(under.rect).IsEmpty()) << entry << " covers " << under.text;
  }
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

  // The boss fight takes a varying time, so the loop stops at the second stage and gives up after
  // 120 seconds.
  for (int second = 0; second < 120 && MonMould::Ist().lv < 2; ++second) game.Wait(1);
  EXPECT_TRUE(game.Shows("第2关"));
}

TEST(Guide, ItsBubbleCoversNothingAndItsHandPointsAtTheControlThatMovesItOn) {
  struct Step {
    const char* says;
    Vec2 hand;
    const char* control;
  };
  Game game;
  ReachTheGuide(game);
  for (const Step step : {Step{"打造装备", {5, -465}, "CrateView::OnClickBtn"},
                          Step{"穿上装备", {183, -567}, "EquipContrast::OnClickUse"},
                          Step{"关闭界面", {311, 493}, "EquipView::CloseView"},
                          Step{"挑战Boss", {212, 438}, "BattleView::OnClickBoss"}}) {
    game.Wait(1);
    ASSERT_TRUE(game.Shows(step.says));
    ExpectTheBubbleCoversNothing(step.says);
    EXPECT_EQ(OverlayPart("guideHand").CanvasRect().Centre(), step.hand) << step.says;
    // The hit test runs with the overlay showing. Finding the button here proves that neither the
    // hand nor the bubble catches the tap.
    const auto* under = dynamic_cast<const Button*>(Input::HitTest(step.hand));
    ASSERT_TRUE(under) << step.says;
    EXPECT_EQ(under->HandlerName(), step.control);
    game.Tap(step.hand);
  }
  game.Wait(1);
  ASSERT_TRUE(game.Shows("介绍就到这啦"));
  ExpectTheBubbleCoversNothing("the closing words");
}

TEST(Guide, OnlyTheAwaitedActionMovesItOn) {
  Game game;
  ReachTheGuide(game);
  StoryModel::GuideHelps(1, GUIDE_TYPE::start);
  // The guide now waits for step 2. Reports for other steps, and step 2 with a different type,
  // must leave its words unchanged.
  for (const int step : {1, 3, 4}) StoryModel::GuideHelps(step, GUIDE_TYPE::start);
  StoryModel::GuideHelps(2, GUIDE_TYPE::battleMap);
  EXPECT_TRUE(game.Shows("穿上装备"));
}

TEST(Guide, ItComesBackNeitherAfterSkippingNorAfterARestart) {
  Installation installation;
  installation.Run([](Game& game) {
    ReachTheGuide(game);
    // The save is written while the guide is still running, before the skip.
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
