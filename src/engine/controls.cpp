/*
 * Gives nodes their reactions to taps, typing and scrolling. Taps reach a virtual Tap, which runs
 * a handler, flips a toggle or hands the keyboard to a field. An input field keeps its committed
 * text apart from the text still being composed, and Refresh joins them for display after each
 * change. A scroll area keeps a wished position and limits it to the current content whenever it
 * is asked.
 */
#include "engine/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/painter.h"
#include "engine/sprites.h"
#include "engine/strings.h"
#include "engine/text.h"

void Button::SetHandler(std::string name, std::function<void()> handler) {
  handlerName_ = std::move(name);
  handler_ = std::move(handler);
}

void Button::Tap() {
  if (handler_) handler_();
}

void Button::Read(Attributes& attributes) {
  Node::Read(attributes);
  attributes.Read("enabled", enabled_);
  attributes.Read("press", showsPress_);
}

void Button::Paint(Painter& painter) {
  // Only ever adds grey, so a button within something already greyed stays grey even when enabled.
  painter.pen.grey |= !enabled_;
  if (pressed_ && showsPress_) {
    painter.pen.brightness *= 0.78F;
    painter.pen.transform.offset.y -= 3;
  }
  Node::Paint(painter);
}

void Toggle::UseMark(Node* mark) {
  mark_ = mark;
  if (mark_) mark_->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  UseMark(mark_);
  // Comes last, so the handler sees the new state. Naming Button matters: the toggle's own Tap
  // would call SetOn again and flip without end.
  Button::Tap();
}

void InputField::Read(Attributes& attributes) {
  Button::Read(attributes);
  attributes.Read("limit", limit_);
  SetHandler("input", nullptr);
  clips = true;
}

void InputField::OnBuilt() {
  for (const auto& child : Children()) {
    // The first text found becomes shown_ and a later one hint_; children of other kinds are
    // passed over.
    if (auto* text = dynamic_cast<Text*>(child.get())) (shown_ ? hint_ : shown_) = text;
  }
  Refresh();
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  SetComposition({});
}

void InputField::Insert(std::string_view typed) {
  std::string text = text_;
  while (!typed.empty()) {
    const std::string_view before = typed;
    const char32_t code = PopCharacter(typed);
    if (code < U' ' || code == 0x7F) continue;
    // Copies the bytes just consumed, except for U+FFFD, where the character itself is written
    // whatever the bytes were.
    text += code == 0xFFFD ? "\uFFFD" : before.substr(0, before.size() - typed.size());
  }
  // Only typing is held to the limit; SetText takes any length. With a limit of 64 and 63
  // characters present, "ab" adds just the a.
  SetText(std::string(FirstCharacters(text, static_cast<size_t>(limit_))));
}

void InputField::EraseLast() {
  // While something is being composed, the committed text is left alone.
  if (text_.empty() || !composition_.empty()) return;
  SetText(std::string(FirstCharacters(text_, CountCharacters(text_) - 1)));
}

void InputField::SetComposition(std::string composition) {
  composition_ = std::move(composition);
  Refresh();
}

void InputField::Refresh() {
  if (shown_) shown_->SetText(text_ + composition_);
  if (hint_) hint_->SetActive(text_.empty() && composition_.empty());
}

void InputField::Tap() { Input::Focus(this); }

void InputField::Paint(Painter& painter) {
  if (!shown_) return;
  // A text that is too long slides left, so that its end stays in sight.
  const float room = box.size.x - box.padding.Total().x;
  const float width = shown_->box.size.x;
  shown_->SetPosition({std::min(room - width, 0.0F), 0});
  Button::Paint(painter);
  if (Input::Focused() == this && std::fmod(Engine::GameTime(), 1.0) < 0.6) {
    // The caret stands behind the text but no further than the room: in a box 200 wide with
    // padding of 10, a text of 50 ends at -40 and one of 300 at 90, measured from the centre.
    const float end = -box.size.x / 2 + box.padding.left + std::min(width, room);
    painter.Fill({end + 2, 0}, {3, box.size.y / 2}, {0xff, 0xe0, 0x8a});
  }
}

void ScrollArea::Read(Attributes& attributes) {
  Node::Read(attributes);
  thumb_ = ExpectSprite("Theme/scroll_thumb");
  box.flow = Flow::kColumn;
  box.scrolls = clips = blocksTaps = true;
}

float ScrollArea::ScrollRange() const { return std::max(box.contentHeight - box.size.y, 0.0F); }

void ScrollArea::ScrollBy(float units) {
  // The range depends on the content height, which must be current before the clamp.
  UpdateLayout(*this);
  // Starts from the limited offset, not from scrolled_. If the range has shrunk from 300 to 100, a
  // move by -20 then gives 80 at once instead of first using up the excess.
  scrolled_ = std::clamp(ContentOffset().y + units, 0.0F, ScrollRange());
}

Vec2 ScrollArea::ContentOffset() const { return {0, std::min(scrolled_, ScrollRange())}; }

void ScrollArea::Paint(Painter& painter) {
  Node::Paint(painter);
  // Also keeps the division by ScrollRange below away from zero.
  if (!thumb_ || ScrollRange() < 1) return;
  const float track = box.size.y - 12;
  // The thumb takes the share of the track that is in view, but is no shorter than its sprite. A
  // box of 212 with content of 424 has a track of 200 and a thumb of 100, which travels from y =
  // 50 down to -50.
  const float length = std::max(track * box.size.y / box.contentHeight, thumb_->size.y);
  const float y = (track - length) * (0.5F - ContentOffset().y / ScrollRange());
  painter.DrawSprite(*thumb_, {(box.size.x - thumb_->size.x) / 2 - 2, y}, {thumb_->size.x, length});
}
