/*
 * Paints the whole tree into quads for each frame, but has the canvas redraw only the rectangles
 * where the list differs from the one shown before. Layout comes before painting, hidden quads go
 * before the comparison, and the picture cache ends its frame once the canvas has drawn.
 */
#include "engine/renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/painter.h"
#include "engine/ports.h"

namespace {

// Joins the rectangle with those that it overlaps or nearly touches.
void AddDamage(std::vector<PixelRect>& damage, PixelRect rect) {
  constexpr int kWasteAllowed = 1024;
  for (size_t i = 0; i < damage.size();) {
    const PixelRect joined = rect.Union(damage[i]);
    if (rect.Intersect(damage[i]).IsEmpty() &&
        joined.Area() > rect.Area() + damage[i].Area() + kWasteAllowed) {
      ++i;
      continue;
    }
    rect = joined;
    damage[i] = damage.back();
    damage.pop_back();
    // The grown rectangle may now touch one that was passed, so the search starts over. In the end
    // no two rectangles overlap.
    i = 0;
  }
  damage.push_back(rect);
}

// What moves behind a window should cause no redrawing.
void DropHidden(std::vector<Quad>& quads, PixelSize screen) {
  const int worthChecking = screen.width * screen.height / 16;
  std::vector<PixelRect> covers;
  // Runs from front to back, as later quads cover earlier ones. A quad goes only if a single cover
  // holds all of it.
  for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
    const auto hides = [&](const PixelRect& cover) { return cover.Contains(quad->bounds); };
    if (std::any_of(covers.begin(), covers.end(), hides)) {
      quad->bounds = {};
    } else if (quad->solid.Area() > worthChecking) {
      covers.push_back(quad->solid);
    }
  }
  std::erase_if(quads, [](const Quad& quad) { return quad.bounds.IsEmpty(); });
}

}  // namespace

// Pairs equal quads off in order. Whatever finds no partner has come, gone, changed or been moved
// in front of another.
std::vector<PixelRect> FindDamage(std::span<const Quad> before, std::span<const Quad> after) {
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  std::vector<PixelRect> damage;
  auto unpaired = before.begin();
  for (const Quad& quad : after) {
    const auto partner = std::find(unpaired, before.end(), quad);
    if (partner == before.end()) {
      AddDamage(damage, quad.bounds);
      continue;
    }
    // From A B C to A C B: C pairs with C, the B passed over is damage, and the later B finds no
    // partner and is damage too.
    for (; unpaired != partner; ++unpaired) AddDamage(damage, unpaired->bounds);
    ++unpaired;
  }
  for (; unpaired != before.end(); ++unpaired) AddDamage(damage, unpaired->bounds);
  return damage;
}

void Renderer::Draw() {
  if (const PixelSize screen = Engine::ScreenSize(); screen != screen_) {
    screen_ = screen;
    DropPictures();
  }
  UpdateLayout(Engine::Root());
  next_.clear();
  Painter(screen_, pictures_, next_).PaintNode(Engine::Root());
  DropHidden(next_, screen_);

  const std::vector<PixelRect> damage =
      shown_.empty() ? std::vector{PixelRect{0, 0, screen_.width, screen_.height}}
                     : FindDamage(shown_, next_);
  if (!damage.empty()) Ports::canvas->Draw(next_, damage);
  // Swapping keeps the memory of both lists for the next frame.
  shown_.swap(next_);
  pictures_.EndFrame(screen_);
}

void Renderer::DropPictures() {
  pictures_.Clear();
  RedrawAll();
}
