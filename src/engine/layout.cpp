/*
 * Sizes and places the node tree in two passes. Measure goes up: it asks the content and the
 * children how much room a node wants for a given width, and remembers the answer in the box.
 * Arrange goes down: it gives a node its final size, measures the children again for that width
 * and places them by the parent's flow. A stale flag and the remembered width let both skip what
 * has not changed, so a change must reset them from the node up to the root, as
 * Node::InvalidateLayout does.
 */
#include "engine/layout.h"

#include <algorithm>
#include <vector>

#include "engine/element.h"
#include "engine/node.h"
#include "engine/strings.h"

namespace {

using Mode = Length::Mode;

// A child that takes part in its parent's flow.
struct Slot {
  Box& Child() const { return node->box; }
  Vec2 Outer() const { return size + node->box.margin.Total(); }

  Node* node = nullptr;
  Vec2 size;
};

Vec2 Measure(Node& node, float available);
void Arrange(Node& node, Vec2 size);

bool Fills(const Length& length) { return length.mode == Mode::kFill; }

// Unbounded room stays exactly unbounded, because the code compares with that value; other room
// ends at zero.
float Less(float room, float taken) {
  return room == kUnbounded ? room : std::max(room - taken, 0.0F);
}

float Gaps(float gap, size_t count) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// The minimum is applied last, so it wins over a smaller maximum.
Vec2 Limit(const Box& box, Vec2 size) {
  return {std::max(std::min(size.x, box.maxSize.x), box.minSize.x),
          std::max(std::min(size.y, box.maxSize.y), box.minSize.y)};
}

// The width that one child may fill.
float WidthPerChild(const Box& box, const std::vector<Slot>& slots, float width) {
  // Unbounded width cannot be shared out, so a filling child then takes the size of its content.
  if (width == kUnbounded) return width;
  if (box.flow == Flow::kGrid) {
    // A width of 320 with three columns and gaps of 10 leaves 300, or 100 for each column.
    return Less(width, Gaps(box.gap.x, static_cast<size_t>(box.columns))) /
           static_cast<float>(box.columns);
  }
  if (box.flow != Flow::kRow) return width;
  float filling = 0;
  // In a row 400 wide with gaps of 10, one child of 100 and two that fill, 400 - 20 - 100 leaves
  // 280, so each of the two gets 140. Their own margins come off later, in MeasureChildren.
  width = Less(width, Gaps(box.gap.x, slots.size()));
  for (const Slot& slot : slots) {
    if (Fills(slot.Child().width)) {
      ++filling;
    } else {
      // The result is remembered, so measuring this child again in MeasureChildren costs nothing.
      width = Less(width, Measure(*slot.node, kUnbounded).x + slot.Child().margin.Total().x);
    }
  }
  // With no filling child the divisor is 1, which avoids a division by zero.
  return width / std::max(filling, 1.0F);
}

std::vector<Slot> MeasureChildren(const Node& node, float width) {
  std::vector<Slot> slots;
  for (const auto& child : node.Children()) {
    // Hidden children take no room, and floating ones are placed separately by Arrange.
    if (child->IsActiveSelf() && !child->box.floats) slots.push_back({child.get(), {}});
  }
  const float share = WidthPerChild(node.box, slots, width);
  for (Slot& slot : slots)
    slot.size = Measure(*slot.node, Less(share, slot.Child().margin.Total().x));
  return slots;
}

Vec2 Largest(const std::vector<Slot>& slots, bool countFilling) {
  Vec2 largest;
  for (const Slot& slot : slots) {
    const Box& child = slot.Child();
    if (countFilling || !Fills(child.width)) largest.x = std::max(largest.x, slot.Outer().x);
    if (countFilling || !Fills(child.height)) largest.y = std::max(largest.y, slot.Outer().y);
  }
  return largest;
}

// The room that the children take together.
Vec2 Extent(const Box& box, const std::vector<Slot>& slots) {
  // In free flow a filling child adapts to its parent, so it must not decide the parent's size
  // along that axis.
  const Vec2 largest = Largest(slots, box.flow != Flow::kFree);
  Vec2 sum{Gaps(box.gap.x, slots.size()), Gaps(box.gap.y, slots.size())};
  for (const Slot& slot : slots) sum = sum + slot.Outer();
  if (box.flow == Flow::kRow) return {sum.x, largest.y};
  if (box.flow == Flow::kColumn) return {largest.x, sum.y};
  if (box.flow == Flow::kFree) return largest;
  const size_t columns = std::min(slots.size(), static_cast<size_t>(box.columns));
  // Rounds up: seven children in three columns need (7 + 2) / 3 = 3 rows. Without children there
  // is no division.
  const size_t rows = columns > 0 ? (slots.size() + columns - 1) / columns : 0;
  return {largest.x * static_cast<float>(columns) + Gaps(box.gap.x, columns),
          largest.y * static_cast<float>(rows) + Gaps(box.gap.y, rows)};
}

// The size that the node asks for, when `available` is the width that it may fill.
Vec2 Measure(Node& node, float available) {
  Box& box = node.box;
  // Only a filling node depends on the offered width. The others share one remembered result,
  // whatever is offered.
  if (!Fills(box.width)) available = kUnbounded;
  if (box.measuredFor == available) return box.measured;

  // A filling node that is offered unbounded width falls back to the width of its content.
  const bool widthKnown = box.width.mode == Mode::kFixed || available != kUnbounded;
  Vec2 size{box.width.mode == Mode::kFixed ? box.width.units : available, box.height.units};
  // With both the width and the height settled, the content need not be asked at all.
  if (!widthKnown || box.height.mode != Mode::kFixed) {
    // The maximum counts before the content is measured: a node that fits its content, with a
    // maximum of 300 and padding of 10 on each side, asks it to fit into 280.
    const float inner = Less(std::min(size.x, box.maxSize.x), box.padding.Total().x);
    const Vec2 own = node.ContentSize(inner);
    const Vec2 children = Extent(box, MeasureChildren(node, widthKnown ? inner : kUnbounded));
    const Vec2 fit =
        Vec2{std::max(own.x, children.x), std::max(own.y, children.y)} + box.padding.Total();
    if (!widthKnown) size.x = fit.x;
    if (box.height.mode != Mode::kFixed) size.y = fit.y;
  }
  box.measuredFor = available;
  return box.measured = Limit(box, size);
}

// Where the centre of something of that size lies when it is pushed to one side of the area.
Vec2 Align(const Rect& area, Vec2 size, Vec2 side) {
  // In an area 200 wide, something 50 wide pushed to side 1 moves by 150 / 2 = 75, so that the
  // right edges meet. If it is larger than the area, the edges on that side still meet.
  return area.Centre() + (area.Size() - size) * side * 0.5F;
}

void Place(Node& child, Vec2 size, const Rect& area, Vec2 side) {
  const Insets& margin = child.box.margin;
  // A filling height is settled only here, where the height of the area is known.
  if (Fills(child.box.height))
    size = Limit(child.box, {size.x, Less(area.height, margin.Total().y)});
  // Align places the box with its margin; the shift then finds the centre of the box alone. A left
  // margin of 20 and none on the right moves it 10 to the right.
  child.box.centre = Align(area, size + margin.Total(), side) +
                     Vec2{margin.left - margin.right, margin.bottom - margin.top} * 0.5F;
  Arrange(child, size);
}

// In a column 600 high with gaps of 10, one child of 100 and two that fill, 600 - 20 - 100 leaves
// 480, so each of the two gets 240. When a limit changes one share, the others are not adjusted.
void ShareHeight(const Box& box, std::vector<Slot>& slots, float height) {
  float filling = 0;
  height = Less(height, Gaps(box.gap.y, slots.size()));
  for (const Slot& slot : slots) {
    const bool fills = Fills(slot.Child().height);
    filling += fills ? 1 : 0;
    height = Less(height, fills ? slot.Child().margin.Total().y : slot.Outer().y);
  }
  for (Slot& slot : slots) {
    if (Fills(slot.Child().height))
      slot.size = Limit(slot.Child(), {slot.size.x, height / filling});
  }
}

void PlaceInFlow(Box& box, std::vector<Slot>& slots, const Rect& area) {
  // A scrolling column has no fixed height to share out, so its filling children keep their
  // measured height. Sharing must come before Extent, which adds up the new heights.
  if (box.flow == Flow::kColumn && !box.scrolls) ShareHeight(box, slots, area.height);
  const Vec2 extent = Extent(box, slots);
  box.contentHeight = extent.y + box.padding.Total().y;
  const Vec2 gather{box.align.x, box.scrolls ? 1 : box.align.y};
  // Align yields the centre of the whole group; y grows upwards, so half its height is added to
  // reach the top.
  const Vec2 topLeft = Align(area, extent, gather) + Vec2{-extent.x, extent.y} * 0.5F;
  const Vec2 cell = Largest(slots, true);

  Vec2 at = topLeft;
  int placed = 0;
  for (const Slot& slot : slots) {
    const Vec2 anchor = slot.Child().anchor;
    // An anchor of 0 leaves that axis to the parent's align.
    const Vec2 across{anchor.x != 0 ? anchor.x : box.align.x,
                      anchor.y != 0 ? anchor.y : box.align.y};
    const Vec2 outer = slot.Outer();
    if (box.flow == Flow::kRow) {
      // The area is just as wide as the child, so in a row only the vertical side has an effect;
      // in a column it is the horizontal one.
      Place(*slot.node, slot.size, {at.x, area.bottom, outer.x, area.height}, across);
      at.x += outer.x + box.gap.x;
    } else if (box.flow == Flow::kColumn) {
      Place(*slot.node, slot.size, {area.left, at.y - outer.y, area.width, outer.y}, across);
      at.y -= outer.y + box.gap.y;
    } else {
      Place(*slot.node, slot.size, {at.x, at.y - cell.y, cell.x, cell.y}, across);
      // With three columns, the third child fills the row, and the next one starts at the left,
      // one cell and one gap lower.
      const bool rowFull = ++placed % box.columns == 0;
      at = rowFull ? Vec2{topLeft.x, at.y - cell.y - box.gap.y} : at + Vec2{cell.x + box.gap.x, 0};
    }
  }
}

void Arrange(Node& node, Vec2 size) {
  Box& box = node.box;
  // A change below would have marked this node stale, so with the same size the whole subtree can
  // stay as it is.
  if (!box.stale && box.size == size) return;
  box.stale = false;
  box.size = size;

  const Rect whole = Rect::Around({}, size);
  const Rect inner{whole.left + box.padding.left, whole.bottom + box.padding.bottom,
                   Less(size.x, box.padding.Total().x), Less(size.y, box.padding.Total().y)};
  std::vector<Slot> slots = MeasureChildren(node, inner.width);
  if (box.flow == Flow::kFree) {
    for (const Slot& slot : slots) Place(*slot.node, slot.size, inner, slot.Child().anchor);
  } else {
    PlaceInFlow(box, slots, inner);
  }
  for (const auto& child : node.Children()) {
    // Floating children are placed in the whole box, padding included, and do not affect the flow.
    if (!child->IsActiveSelf() || !child->box.floats) continue;
    const Vec2 wanted = Measure(*child, Less(size.x, child->box.margin.Total().x));
    Place(*child, wanted, whole, child->box.anchor);
  }
}

Length ToLength(const Attributes& attributes, std::string_view word) {
  if (word == "fit") return {Mode::kFit, 0};
  if (word == "fill") return {Mode::kFill, 0};
  return {Mode::kFixed, attributes.ToNumber(word)};
}

}  // namespace

void Box::Read(Attributes& attributes) {
  if (std::string text; attributes.Read("size", text)) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words.size() > 2) attributes.element.Fail("size takes one or two values");
    // A single word is both first and last, so it sets the width and the height alike.
    width = ToLength(attributes, words.front());
    height = ToLength(attributes, words.back());
  }
  attributes.Read("min", minSize);
  if (attributes.Read("max", maxSize)) {
    // Zero or less means no limit on that axis: (300, 0) limits the width only.
    maxSize = {maxSize.x > 0 ? maxSize.x : kUnbounded, maxSize.y > 0 ? maxSize.y : kUnbounded};
  }
  attributes.Read("margin", margin);
  attributes.Read("padding", padding);
  attributes.ReadSide("anchor", anchor);
  attributes.ReadSide("align", align);
  attributes.Read("gap", gap);
  attributes.Read("float", floats);
  // The column count is a divisor in the grid, so it must be at least 1.
  if (attributes.Read("columns", columns) && columns < 1) attributes.element.Fail("no columns");
}

void UpdateLayout(Node& node) {
  Node* parent = node.Parent();
  // Goes up to the root first, and Arrange then comes down from there. An active node has been
  // arranged by its parent by the time this call returns.
  if (parent) UpdateLayout(*parent);
  // A parent passes its hidden children over, but code may ask for their size.
  if (!parent || !node.IsActiveSelf()) {
    Arrange(node, Measure(node, parent ? parent->box.size.x : kUnbounded));
  }
}
