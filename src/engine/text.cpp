/*
 * Lays out and paints a node's text and keeps two results between frames. The paragraph holds for
 * one text at one width, and the recording holds the drawing of that paragraph in the current
 * colours. SetText drops the paragraph, and Typeset drops the recording whenever it sets a new
 * one. Layout asks for sizes through ContentSize, while painting and InkRect use the width of the
 * finished box.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/element.h"
#include "engine/painter.h"

void Text::SetText(std::string text) {
  // Setting the same text again costs no new layout.
  if (text == text_) return;
  text_ = std::move(text);
  paragraph_.reset();
  InvalidateLayout();
}

void Text::SetColor(Color color) {
  color_ = color;
  // A colour changes no sizes, so the paragraph and the layout can stay.
  recording_.reset();
}

void Text::Read(Attributes& attributes) {
  Node::Read(attributes);
  // Node::Read must have filled the box by now.
  style_.align = box.align.x;
  attributes.Read("text", text_);
  attributes.Read("font", style_.font);
  attributes.Read("lineHeight", style_.lineHeight);
  attributes.Read("tags", style_.tags);
  attributes.Read("shrink", style_.shrinks);
  attributes.Read("color", color_);
  attributes.Read("outline", outline_);
  attributes.Read("outlineColor", outlineColor_);
}

const Paragraph& Text::Typeset(float width) const {
  if (!paragraph_ || typesetFor_ != width) {
    // TypesetParagraph takes 0 as no limit, while typesetFor_ keeps the width as it was asked for,
    // so that the comparison works next time.
    paragraph_ = TypesetParagraph(text_, style_, width == kUnbounded ? 0 : width);
    typesetFor_ = width;
    recording_.reset();
  }
  return *paragraph_;
}

const Paragraph& Text::TypesetInBox() const {
  // A box that fits its text takes its width from the paragraph, so the limit is the greatest
  // width it may have. Otherwise a box 200 wide with 20 of padding leaves 180.
  const float width = box.width.mode == Length::Mode::kFit ? box.maxSize.x : box.size.x;
  return Typeset(width == kUnbounded ? width : std::max(width - box.padding.Total().x, 0.0F));
}

Vec2 Text::ContentSize(float width) const { return Typeset(width).size; }

Vec2 Text::InkCentre(const Paragraph& paragraph) const {
  const Insets& padding = box.padding;
  const Vec2 slack = box.size - padding.Total() - paragraph.size;
  // In a box 200 wide with 20 of padding on the left, a paragraph of 100 has 80 to spare. With an
  // align of -1 its centre is at (-80 + 20) / 2 = -30, so it starts at -80, just inside the
  // padding.
  return (slack * box.align + Vec2{padding.left - padding.right, padding.bottom - padding.top}) *
         0.5F;
}

Rect Text::InkRect() {
  // Without this the box could still have the size from before the last change.
  UpdateLayout(*this);
  const Paragraph& paragraph = TypesetInBox();
  const Transform transform = CanvasTransform();
  return Rect::Around(transform.Apply(InkCentre(paragraph)), paragraph.size * transform.scale);
}

void Text::DrawLetters(Painter& painter, const Paragraph& paragraph) const {
  // All outlines come first, so that none covers the letter beside it.
  if (outline_ > 0) {
    for (const Letter& letter : paragraph.letters) {
      painter.DrawGlyph(letter.code, letter.at, paragraph.font, outline_, outlineColor_);
    }
  }
  for (const Letter& letter : paragraph.letters) {
    painter.DrawGlyph(letter.code, letter.at, paragraph.font, 0, letter.color.value_or(color_));
  }
}

void Text::Paint(Painter& painter) {
  // A label's plate goes with its text.
  if (!text_.empty()) PaintBackground(painter);
  // Must come before the recording is looked at, since a new width drops it.
  const Paragraph& paragraph = TypesetInBox();
  const Painter::Pen own = painter.pen;
  painter.pen.Apply({{InkCentre(paragraph) - Vec2{0, kBaselineDrop * paragraph.font}}});
  if (!recording_) recording_ = std::make_shared<Recording>();
  painter.DrawRecorded(*recording_, [&] { DrawLetters(painter, paragraph); });
  // The children are placed from the node's own pen, not from the centre of the text.
  painter.pen = own;
  PaintChildren(painter);
}
