/*
 * Turns the pointer's presses, moves and releases into taps on buttons or drags of scroll areas,
 * and keeps the keyboard's focus. Press starts a gesture, Move decides whether it drags, and
 * Release ends it and may tap. Gesture and focus hold handles, since their targets may be
 * destroyed between two events. Each hit test brings the layout up to date first.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/controls.h"
#include "engine/engine.h"

namespace {

// A press that moves further than this drags instead of tapping.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 72;

struct Gesture {
  Handle<Button> button;
  Handle<ScrollArea> scroll;
  Vec2 last;
  bool dragging = false;
};

Gesture gesture;
Handle<InputField> focused;

struct HitSearch {
  // Goes front to back, and returns true once the search is over.
  bool Visit(Node& node, const Transform& outer) {
    if (!node.IsActiveSelf()) return false;
    const Transform transform = outer.Nest(node.LocalTransform());
    const Rect rect = Rect::Around(transform.offset, node.box.size * transform.scale);
    // Children of a clipping node cannot be hit outside it, not even by a near miss.
    if (node.clips && !rect.Contains(point)) return false;
    // The last child is painted on top, so it is asked first.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
      if (Visit(**child, transform)) return true;
    }

    const bool control = dynamic_cast<Button*>(&node) != nullptr;
    if (!rect.Contains(point)) {
      // A near miss is only noted and the search goes on; the first one, which is the frontmost,
      // is kept.
      if (control && !found && Input::FingerRect(rect).Contains(point)) found = &node;
      return false;
    }
    if (!control && !node.blocksTaps) return false;
    // A near miss of a small control counts, unless it is a direct hit on another small one.
    const bool small = std::min(rect.width, rect.height) < Input::kFingerSize;
    // With a near miss noted in front, a direct hit on a large button or a blocking node keeps the
    // near miss, while one on a button less than 64 units across replaces it.
    if (!found || (control && small)) found = &node;
    return true;
  }

  Vec2 point;
  Node* found = nullptr;
};

ScrollArea* ScrollAreaAbove(Node* node) {
  for (; node; node = node->Parent()) {
    auto* area = dynamic_cast<ScrollArea*>(node);
    // An area whose content fits is passed over, so that an outer one can scroll instead.
    if (area && area->ScrollRange() > 0) return area;
  }
  return nullptr;
}

}  // namespace

Rect Input::FingerRect(const Rect& rect) {
  return Rect::Around(rect.Centre(),
                      {std::max(rect.width, kFingerSize), std::max(rect.height, kFingerSize)});
}

Node* Input::HitTest(Vec2 point) {
  UpdateLayout(Engine::Root());
  HitSearch search{point};
  search.Visit(Engine::Root(), {});
  return search.found;
}

void Input::Press(Vec2 point) {
  // A second press without a release must not leave the earlier button looking pressed.
  if (gesture.button) gesture.button->SetPressed(false);
  Node* hit = HitTest(point);
  auto* button = dynamic_cast<Button*>(hit);
  gesture = {button && button->IsEnabled() ? button : nullptr, ScrollAreaAbove(hit), point};
  if (gesture.button) gesture.button->SetPressed(true);
  if (hit != focused.Get()) Focus(nullptr);
}

void Input::Move(Vec2 point) {
  // Until the drag begins, last stays at the point of the press, so slow steps add up: three moves
  // of 5 units make 15 and pass the threshold of 14.
  if (gesture.scroll && (gesture.dragging || std::abs(point.y - gesture.last.y) > kDragThreshold)) {
    gesture.dragging = true;
    // The finger moves in canvas units but the area scrolls in its own: at a scale of 0.5, 20
    // units of finger scroll it by 40.
    gesture.scroll->ScrollBy((point.y - gesture.last.y) /
                             gesture.scroll->CanvasTransform().scale.y);
    gesture.last = point;
  }
  if (Button* button = gesture.button.Get()) {
    button->SetPressed(!gesture.dragging && HitTest(point) == button);
  }
}

void Input::Release(Vec2 point) {
  Move(point);
  Button* button = gesture.button.Get();
  const bool dragged = gesture.dragging;
  // The gesture ends before Tap runs, so whatever the tap sets off finds no press in progress.
  gesture = {};
  if (!button) return;
  button->SetPressed(false);
  if (!dragged && button->IsEnabled() && HitTest(point) == button) button->Tap();
}

void Input::Wheel(Vec2 point, float notches) {
  if (ScrollArea* area = ScrollAreaAbove(HitTest(point))) area->ScrollBy(-notches * kWheelStep);
}

void Input::Focus(InputField* field) {
  if (focused) focused->SetComposition({});
  focused = field;
}

InputField* Input::Focused() {
  // A field that was hidden loses the focus here, when somebody next asks for it.
  if (focused && !focused->IsActive()) Focus(nullptr);
  return focused.Get();
}
