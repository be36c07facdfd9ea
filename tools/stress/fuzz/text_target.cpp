/*
 * Feeds one text through the colour tag parser and the paragraph setter, and requires sound
 * results from both. The choices of style, width and drawing come from dice seeded by the input
 * itself, so a failing input fails again in the same way.
 */
#include <cmath>

#include "core/messages.h"
#include "engine/typesetting.h"
#include "stress/dice.h"
#include "stress/fuzz/target.h"
#include "stress/require.h"

namespace {

// An input is a text with colour tags. It is set in several ways, and now and then drawn.
class TextTarget : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {"攻击：<color=#00ff00>+120</color>\n生命 +5%，attack speed (1.5)！",
            "<color=#f00>红<color=#11223344>蓝</color>色</color></color>",
            "<color=#12>坏<color=red>😀\t</color"};
  }

  void Run(std::string_view input) override {
    Require(ReadColorTags(input).size() <= input.size(), "There are more letters than bytes.");
    Dice dice(SeedOf(input));
    // Width 0 and a width of 1 are tried for every input, beside one ordinary width from the dice.
    for (const float width : {0.0F, 1.0F, dice.Float(20, 700)}) {
      const TextStyle style{.align = static_cast<float>(dice.Int(-1, 2)),
                            .tags = !dice.OneIn(4),
                            .shrinks = dice.OneIn(2)};
      const Paragraph paragraph = TypesetParagraph(input, style, width);
      // An infinity or a NaN in either coordinate makes the sum non-finite, so one test covers
      // both.
      Require(std::isfinite(paragraph.size.x + paragraph.size.y) && paragraph.font > 0,
              "The paragraph has no size.");
    }
    // Only about one input in fifty pays for the frames and waits of a running game.
    if (dice.OneIn(50)) Draw(input);
  }

 private:
  void Draw(std::string_view text) {
    MessageModel::PlayMessage(std::string(text));
    game_.Wait(0.3);
    game_.Draw();
    game_.Wait(3);
  }
};

}  // namespace

std::unique_ptr<Target> MakeTextTarget() { return std::make_unique<TextTarget>(); }
