// Turns tagged text into placed characters, in canvas units, whatever the window's size.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

// The dark outline of all art and lettering.
inline constexpr Color kInk{0x1b, 0x14, 0x26};
// From the middle of a line down to its baseline, in font sizes.
inline constexpr float kBaselineDrop = 0.38F;

struct TextStyle {
  float font = 24;
  // From one line to the next, in font sizes.
  float lineHeight = 1.35F;
  // -1 left, 0 centred, 1 right.
  float align = 0;
  // Whether colour tags are obeyed. Off for text that comes from other people.
  bool tags = true;
  // Whether a line that is too long gets a smaller font instead of wrapping.
  bool shrinks = false;
};

struct Letter {
  char32_t code = 0;
  // None takes the colour of the text.
  std::optional<Color> color;
  // The left edge at the line's middle, seen from the paragraph's centre.
  Vec2 at;
};

struct Paragraph {
  std::vector<Letter> letters;
  Vec2 size;
  float font = 0;
};

// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
// A tag that is malformed or has no partner stays in the text.
std::vector<Letter> ReadColorTags(std::string_view text);
// A width of 0 or less sets no limit.
Paragraph TypesetParagraph(std::string_view text, const TextStyle& style, float width);
