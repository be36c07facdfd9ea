/*
 * Lists the texts and the buttons that are showing, by walking the active nodes from the root in
 * drawing order. Walk hands each node over with the area left by the clipping nodes around it, and
 * the callers pick what they need. Reachability is left to Input, so the answer agrees with what a
 * real tap would hit.
 */
#include "engine/inspection.h"

#include <functional>

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/text.h"

namespace {

constexpr Rect kEverywhere{-1e6F, -1e6F, 2e6F, 2e6F};

// Visits every node that is showing, with the area that it is clipped to.
void Walk(Node& node, Rect clip, const std::function<void(Node&, const Rect&)>& visit) {
  if (!node.IsActiveSelf()) return;
  // The clip is this call's own copy, so it narrows for the children but not for the siblings.
  if (node.clips) clip = clip.Intersect(node.CanvasRect());
  visit(node, clip);
  for (const auto& child : node.Children()) Walk(*child, clip, visit);
}

std::string LabelOf(Node& control) {
  std::string label;
  Walk(control, kEverywhere, [&](Node& node, const Rect&) {
    const auto* text = dynamic_cast<Text*>(&node);
    if (!text || text->GetText().empty()) return;
    // Texts of "Buy" and "50" below one button give the label "Buy 50".
    label += (label.empty() ? "" : " ") + text->GetText();
  });
  return label;
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  Walk(Engine::Root(), kEverywhere, [&](Node& node, const Rect& clip) {
    auto* text = dynamic_cast<Text*>(&node);
    if (!text || text->GetText().empty()) return;
    const Rect rect = text->InkRect();
    // Only clipping nodes hide a text here; lying beyond the edge of the canvas does not.
    if (!rect.Intersect(clip).IsEmpty()) texts.push_back({text->GetText(), rect});
  });
  return texts;
}

std::vector<ShownControl> ReachableControls() {
  std::vector<ShownControl> controls;
  Walk(Engine::Root(), kEverywhere, [&](Node& node, const Rect&) {
    auto* button = dynamic_cast<Button*>(&node);
    if (!button || button->HandlerName().empty()) return;
    const Rect rect = Input::FingerRect(button->CanvasRect());
    // A button that is covered at its centre yields another node and is left out. A disabled one
    // is still listed, marked as such.
    if (Input::HitTest(rect.Centre()) != button) return;
    controls.push_back({button->HandlerName(), LabelOf(node), rect, button->IsEnabled()});
  });
  return controls;
}
