/*
 * Works out what is in sight and where a box fits between it. One walk over the node tree, in
 * drawing order, gathers clipped rectangles of content, covers and panels. The constructor then
 * drops those whose centre lies under a later cover. The search is separate and works on whatever
 * rectangles its caller passes: it tries a few rows and, in each, the places nearest home that no
 * rectangle bars.
 */
#include "core/views/clear_spot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets.h"

namespace {

// Something drawn, with its place in the drawing order and the place after its descendants.
struct Drawn {
  Rect rect;
  size_t first = 0;
  size_t after = 0;
};

float Right(const Rect& rect) { return rect.left + rect.width; }
float Top(const Rect& rect) { return rect.bottom + rect.height; }

class Survey {
 public:
  Survey(const Node& notice, Vec2 screen)
      : notice_(&notice),
        toasts_(notice.Parent()),
        guide_(&Layers::Get(Layer::kGuide)),
        screen_(screen) {}

  // Depth first, so numbers rise in drawing order. The clip is passed by value: a clipping node
  // narrows it for its own subtree and not for its siblings.
  void Visit(Node& node, Rect clip, bool hides) {
    if (!node.IsActiveSelf() || &node == notice_) return;
    // Toasts come and go; what is drawn after them would be drawn over the notice.
    if (&node == toasts_) {
      above_ = true;
      return;
    }
    if (node.clips) clip = clip.Intersect(node.CanvasRect());
    // Holds for the guide's whole subtree: nothing in it is recorded as a cover or a panel.
    if (&node == guide_) hides = false;
    // A node numbered 3 with two childless children gets 4 and 5 for them, and its own `after` is
    // 6.
    const size_t first = next_++;
    for (const auto& child : node.Children()) Visit(*child, clip, hides);
    const size_t after = next_;

    auto* text = dynamic_cast<Text*>(&node);
    auto* button = dynamic_cast<Button*>(&node);
    if (text && !text->GetText().empty())
      Add(content, text->InkRect().Intersect(clip), first, after);
    const bool paints = node.Background() || dynamic_cast<Image*>(&node);
    // A scroll area takes taps but is see-through.
    const bool panel = node.blocksTaps && !dynamic_cast<ScrollArea*>(&node);
    if (!button && !(above_ && paints) && !(hides && panel)) return;

    const Rect rect = node.CanvasRect();
    const bool wide = rect.width >= screen_.x || rect.height >= screen_.y;
    const Rect finger = Input::FingerRect(rect);
    // A button counts as content only if it has a handler and its touch area is smaller than the
    // screen both ways. A full-screen one is treated as a backdrop below.
    if (button && !button->HandlerName().empty() && finger.width < screen_.x &&
        finger.height < screen_.y) {
      Add(content, finger.Intersect(clip), first, after);
    }
    if (above_ && paints && !wide) Add(content, rect.Intersect(clip), first, after);
    // Panels, dimmed screens, and the tap catchers behind tips.
    const bool backdrop = button && rect.width >= screen_.x && rect.height >= screen_.y;
    if (hides && (panel || backdrop)) {
      Add(covers, rect.Intersect(clip), first, after);
      if (node.Background() && !wide) Add(panels, rect.Intersect(clip), first, after);
    }
  }

  std::vector<Drawn> content;
  std::vector<Drawn> covers;
  std::vector<Drawn> panels;

 private:
  static void Add(std::vector<Drawn>& list, const Rect& rect, size_t first, size_t after) {
    // Whatever was clipped away entirely is dropped here.
    if (!rect.IsEmpty()) list.push_back({rect, first, after});
  }

  const Node* notice_;
  const Node* toasts_;
  const Node* guide_;
  Vec2 screen_;
  size_t next_ = 0;
  bool above_ = false;
};

}  // namespace

ScreenContent::ScreenContent(const Node& notice) {
  Survey survey(notice, notice.Parent()->CanvasRect().Size());
  constexpr float kEverywhere = 1e6F;
  // A starting clip far larger than the screen, so that only clipping nodes cut anything off.
  survey.Visit(Engine::Root(), {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere},
               true);
  const auto inSight = [&](const std::vector<Drawn>& drawn, std::vector<Rect>& shown) {
    for (const Drawn& each : drawn) {
      const Vec2 centre = each.rect.Centre();
      const bool hidden = std::ranges::any_of(survey.covers, [&](const Drawn& cover) {
        // The cover must start after the whole subtree has been drawn, so a panel never hides its
        // own children. The centre decides for the whole rectangle: a partly covered text stays in
        // sight if its centre is free.
        return cover.first >= each.after && cover.rect.Contains(centre);
      });
      if (!hidden) shown.push_back(each.rect);
    }
  };
  inSight(survey.content, rects);
  inSight(survey.panels, panels);
}

std::optional<Vec2> ClearSpot(const std::vector<Rect>& taken, const Rect& area, Vec2 size,
                              Vec2 home, float gap) {
  const Vec2 half = size * 0.5F;
  const float left = area.left + half.x;
  const float right = Right(area) - half.x;
  const float bottom = area.bottom + half.y;
  const float top = Top(area) - half.y;
  // The box is larger than the area. With an area from 0 to 100 and a box 120 wide, left is 60 and
  // right is 40.
  if (left > right || bottom > top) return std::nullopt;

  // The nearest place lies at home, or against an edge of the area or of something in sight.
  std::vector<float> rows{std::clamp(home.y, bottom, top), bottom, top};
  for (const Rect& rect : taken) {
    // The rows just above and just below the obstacle. For one from 100 to 140, a gap of 10 and a
    // box 40 high, they are 170 and 70.
    rows.push_back(Top(rect) + gap + half.y);
    rows.push_back(rect.bottom - gap - half.y);
  }

  std::optional<Vec2> best;
  float nearest = std::numeric_limits<float>::max();
  std::vector<std::pair<float, float>> barred;
  for (const float y : rows) {
    if (y < bottom || y > top) continue;
    barred.clear();
    for (const Rect& rect : taken) {
      if (rect.bottom - gap < y + half.y && Top(rect) + gap > y - half.y) {
        // The span of centres that this obstacle rules out in this row. For one from 200 to 250, a
        // gap of 10 and a box 100 wide, it is 140 to 310.
        barred.emplace_back(rect.left - gap - half.x, Right(rect) + gap + half.x);
      }
    }
    const auto consider = [&](float x) {
      if (x < left || x > right) return;
      for (const auto& [from, to] : barred) {
        // Strict on both sides: a centre exactly on the edge keeps the full gap and is allowed.
        if (x > from && x < to) return;
      }
      const Vec2 away = Vec2{x, y} - home;
      const float distance = away.x * away.x + away.y * away.y;
      // On a tie the earlier candidate stays, so home's own row wins.
      if (distance < nearest) {
        nearest = distance;
        best = Vec2{x, y};
      }
    };
    consider(std::clamp(home.x, left, right));
    for (const auto& [from, to] : barred) {
      consider(from);
      consider(to);
    }
  }
  return best;
}
