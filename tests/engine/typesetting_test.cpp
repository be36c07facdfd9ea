/*
 * Checks how colour tags are parsed and how paragraphs are broken into lines or shrunk. Sketch
 * turns parsed letters into a comparable string, and the layout tests read position, code and font
 * from the typeset result.
 */
#include "engine/typesetting.h"

#include <utility>

#include "support/game.h"

namespace {

// Coloured letters read as "#".
std::u32string Sketch(std::string_view text) {
  std::u32string sketch;
  for (const Letter& letter : ReadColorTags(text)) sketch += letter.color ? U'#' : letter.code;
  return sketch;
}

TEST(Typesetting, OnlyWholePairedTagsColourAndAllElseIsPlainText) {
  // The last row holds a cut-off sequence and an overlong one: each bad byte becomes its own
  // U+FFFD, and the z between them survives.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a<color=#00ff00>绿</color>b", U"a#b"},
      {"<color=#f00>a<color=#00ff00ff>b</color>c</color>d", U"###d"},
      {"<color=#00ff00>a", U"<color=#00ff00>a"},
      {"a<color='#00ff00'>绿</color>", U"a#"},
      {"a</color>", U"a</color>"},
      {"<color=#zzz>a</color>", U"<color=#zzz>a</color>"},
      {"<color=>a<color=#", U"<color=>a<color=#"},
      {"a\xE7\x81z\xC0\x80", U"a\uFFFD\uFFFDz\uFFFD\uFFFD"},
  };
  for (const auto& [text, sketch] : cases) EXPECT_EQ(Sketch(text), sketch) << text;
}

TEST(Typesetting, LinesStayWithinTheWidthAndNeverBeginWithAComma) {
  Game game;
  const Paragraph wrapped = TypesetParagraph("一二三四，五六\n七", {.font = 20, .align = -1}, 85);
  std::vector<std::u32string> lines;
  float y = 1e9F;
  for (const Letter& letter : wrapped.letters) {
    // A change of height starts a new line; the start value 1e9 makes the first letter open one.
    if (std::exchange(y, letter.at.y) != letter.at.y) lines.emplace_back();
    lines.back() += letter.code;
  }
  // Four glyphs of 20 fit into 85, but the comma would then begin the next line, so 四 moves down
  // with it.
  EXPECT_EQ(lines, (std::vector<std::u32string>{U"一二三", U"四，五六", U"七"}));
  // Five glyphs at 20 need 100, twice the width, so the font halves.
  EXPECT_FLOAT_EQ(TypesetParagraph("一二三四五", {.font = 20, .shrinks = true}, 50).font, 10);
}

TEST(Typesetting, FlagsAndNoncharactersAreSetLikeAnyOther) {
  Game game;
  for (const char* text : {"a\uFFFFb", "a\U0001F1E6\U0001F1FFb"}) {
    EXPECT_EQ(TypesetParagraph(text, {}, 500).letters.back().code, U'b') << text;
  }
}

}  // namespace
