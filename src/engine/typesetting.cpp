/*
 * Cuts text to a set length, turns it into letters with optional colours, splits those into lines
 * and places them around the paragraph's centre, with y growing upwards. Lines are index ranges
 * into the letter list and are measured in font sizes, so the final font can be chosen after
 * breaking. Blanks stay in the list until placing is done, because they take up width and the
 * ranges count them.
 */
#include "engine/typesetting.h"

#include <linebreak.h>

#include <algorithm>
#include <charconv>

#include "engine/canvas.h"
#include "engine/ports.h"
#include "engine/strings.h"

namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

struct Tag {
  size_t at = 0;
  size_t length = 0;
  // None for a closing tag.
  std::optional<Color> color;
  bool paired = false;
};

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '\'' && value.back() == '\'';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::vector<Tag> FindPairedTags(std::string_view text) {
  // The longest form is <color='#rrggbbaa'>: 7 + 1 + 9 + 1 + 1 = 19 bytes.
  constexpr size_t kLongestTag = 19;
  std::vector<Tag> tags;
  std::vector<size_t> open;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    // Without a '>' within reach, find gives npos, npos + 1 is 0, and the empty tag matches
    // neither branch.
    const std::string_view tag = text.substr(at, text.substr(at, kLongestTag).find('>') + 1);
    // A closing tag pairs with the latest opening tag still waiting, so pairs nest.
    if (tag == kClosingTag && !open.empty()) {
      tags[open.back()].paired = true;
      open.pop_back();
      tags.push_back({at, tag.size(), std::nullopt, true});
    } else if (tag.starts_with(kOpeningTag)) {
      const auto color =
          ParseColor(Unquoted(tag.substr(kOpeningTag.size(), tag.size() - kOpeningTag.size() - 1)));
      // An opening tag with a bad colour is not put on the stack, so the next closing tag belongs
      // to the pair around it.
      if (!color) continue;
      open.push_back(tags.size());
      tags.push_back({at, tag.size(), color, false});
    }
  }
  // Erasing has to wait until the scan ends, since `open` holds indices into `tags`.
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

void AddLetters(std::string_view text, std::optional<Color> color, std::vector<Letter>& letters) {
  while (!text.empty()) letters.push_back({PopCharacter(text), color, {}});
}

float Advance(char32_t code) { return code < U' ' ? 0 : Ports::canvas->Advance(code); }

struct Line {
  size_t begin = 0;
  size_t end = 0;
  // In font sizes.
  float width = 0;
};

// libunibreak 1.1 aborts on U+FFFF, its own end mark, and on the letters of which flags are made.
char32_t SafeForBreaking(char32_t code) {
  // The swap is one for one and for break finding alone; the letter keeps its real code.
  return code == 0xFFFF || (code >= 0x1F1E6 && code <= 0x1F1FF) ? 0xFFFD : code;
}

// Entry i tells whether a line may end after letter i.
std::vector<char> FindBreaks(const std::vector<Letter>& letters) {
  std::vector<utf32_t> codes;
  codes.reserve(letters.size());
  for (const Letter& letter : letters) codes.push_back(SafeForBreaking(letter.code));
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

// `limit` is in font sizes; 0 breaks only at line feeds.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit) {
  const std::vector<char> breaks = limit > 0 ? FindBreaks(letters) : std::vector<char>();
  std::vector<Line> lines;
  Line line;
  // Needs no reset for a new line: an old break does not lie beyond the new line's begin.
  Line upToBreak;
  while (line.end < letters.size()) {
    const char32_t code = letters[line.end].code;
    const float width = line.width + Advance(code);
    // The first letter of a line is accepted however wide it is, or the loop would not advance.
    // Blanks may hang over the limit. With limit 4 and letters one wide, "ab cd" overflows at d,
    // ends its first line after the blank, and measures c again on the second.
    if (limit > 0 && width > limit + 0.01F && line.end > line.begin && code > U' ') {
      lines.push_back(upToBreak.end > line.begin ? upToBreak : line);
      line = {lines.back().end, lines.back().end, 0};
      continue;
    }
    line = {line.begin, line.end + 1, width};
    // The feed belongs to the line it ends, so "a\n\nb" gives three lines, while a feed at the
    // very end adds none.
    if (code == U'\n') {
      lines.push_back(line);
      line = {line.end, line.end, 0};
    } else if (limit > 0 && breaks[line.end - 1] == LINEBREAK_ALLOWBREAK) {
      upToBreak = line;
    }
  }
  if (line.end > line.begin) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t bits = 0;
  // Nine or more hex digits overflow but are still consumed to the end; the size check below
  // rejects them, as it does a lone '#'.
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  const auto byte = [bits](int index) { return static_cast<uint8_t>(bits >> (8 * index)); };
  // Doubles a hex digit: 8 becomes 8 × 17 = 136, which is 0x88. Indices count from the last digit.
  const auto digit = [bits](int index) {
    return static_cast<uint8_t>((bits >> (4 * index) & 15) * 17);
  };
  switch (text.size()) {
    case 3: return Color{digit(2), digit(1), digit(0)};
    case 4: return Color{digit(3), digit(2), digit(1), digit(0)};
    case 6: return Color{byte(2), byte(1), byte(0)};
    case 8: return Color{byte(3), byte(2), byte(1), byte(0)};
    default: return std::nullopt;
  }
}

std::vector<Letter> ReadColorTags(std::string_view text) {
  std::vector<Letter> letters;
  // A stack whose bottom entry means no colour. Tags come in balanced pairs, so that entry is not
  // popped.
  std::vector<std::optional<Color>> colors(1);
  size_t done = 0;
  for (const Tag& tag : FindPairedTags(text)) {
    AddLetters(text.substr(done, tag.at - done), colors.back(), letters);
    done = tag.at + tag.length;
    if (tag.color) {
      colors.push_back(tag.color);
    } else {
      colors.pop_back();
    }
  }
  AddLetters(text.substr(done), std::nullopt, letters);
  return letters;
}

Paragraph TypesetParagraph(std::string_view text, const TextStyle& style, float width) {
  // No screen holds more, and a server could send megabytes.
  constexpr size_t kLongest = 8000;
  // The cut precedes tag reading, so an opening tag whose partner is cut off shows as text.
  text = FirstCharacters(text, kLongest);
  Paragraph paragraph;
  if (style.tags) {
    paragraph.letters = ReadColorTags(text);
  } else {
    AddLetters(text, std::nullopt, paragraph.letters);
  }

  const std::vector<Line> lines =
      BreakLines(paragraph.letters, style.shrinks ? 0 : width / style.font);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  // At font 24, a widest line of 10 needs 240; a width of 120 makes the font 12. Being too wide
  // also implies that `widest` is not 0.
  const bool tooWide = style.shrinks && width > 0 && widest * style.font > width;
  const float font = paragraph.font = tooWide ? width / widest : style.font;
  // Uses the style's font, so shrinking leaves the line spacing and height as they were.
  const float step = style.lineHeight * style.font;
  paragraph.size = {widest * font, step * static_cast<float>(lines.size())};

  // Three lines with a step of 30 are 90 high and lie at 30, 0 and -30.
  float y = (paragraph.size.y - step) / 2;
  for (const Line& line : lines) {
    // Left gives -widest / 2, centred gives -line.width / 2, and right gives widest / 2 -
    // line.width, each times the font.
    float x = ((widest - line.width) * style.align - line.width) * font / 2;
    for (size_t i = line.begin; i < line.end; ++i) {
      paragraph.letters[i].at = {x, y};
      x += Advance(paragraph.letters[i].code) * font;
    }
    y -= step;
  }
  std::erase_if(paragraph.letters, [](const Letter& letter) { return letter.code <= U' '; });
  return paragraph;
}
