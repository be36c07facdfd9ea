/*
 * Builds attribute texts by walking arrays that pair a label with a member pointer. BaseStatLines
 * and AffixLines end each line in a line feed, and ColoredLines trims the last one before it wraps
 * the text in a colour tag.
 */
#include "core/attribute_text.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/number_text.h"

std::string BaseStatLines(const BasePro& block, LineStyle style, bool skipZero) {
  std::string text;
  for (const auto& [label, member] : kBaseStatLines) {
    // Drops negative values as well as zeros.
    if (skipZero && block.*member <= 0) continue;
    text += fmt::format("{0}{1}：{2}{3}\n", style.prefix, label, style.sign, block.*member);
  }
  return text;
}

std::string AffixLines(const BasePro& block, LineStyle style) {
  std::string text;
  for (const auto& [label, member] : kAffixLines) {
    if (block.*member <= 0) continue;
    // Affixes are stored in ten-thousandths, so 620 reads 6.2%.
    text += fmt::format("{0}{1}：{2}{3}%\n", style.prefix, label, style.sign,
                        NumberUtil::Percent(block.*member));
  }
  return text;
}

std::string ComparedStats(const BasePro& block, const BasePro* other, int color) {
  std::string lines;
  for (const auto& [label, stat] : kBaseStatLines) {
    const int own = block.*stat;
    const int others = other ? other->*stat : 0;
    lines += fmt::format("{0}：{1} ", label, own);
    // 120 against 100 gets a green arrow, nested inside the outer colour; equal values get none.
    if (own > others) lines += ColorUtil::SetTextStrColor("↑", COLOR_TYPE::green);
    if (own < others) lines += ColorUtil::SetTextStrColor("↓", COLOR_TYPE::red);
    lines += '\n';
  }
  return ColoredLines(lines, color);
}

std::string StatAndPointLines(const BasePro& block, std::string_view prefix) {
  static constexpr std::array<AttributeLine, 3> kPointLines = {
      {{"体质", &BasePro::phy}, {"力量", &BasePro::str}, {"敏捷", &BasePro::agi}}};
  std::string text = BaseStatLines(block, {prefix}, true);
  for (const auto& [label, member] : kPointLines) {
    if (block.*member > 0) text += fmt::format("{0}{1}：{2}\n", prefix, label, block.*member);
  }
  return text;
}

std::string ColoredLines(std::string lines, int color) {
  // Trimmed before wrapping, because afterwards the closing tag would stand behind the line feed.
  return ColorUtil::SetTextStrColor(WithoutTrailingLineFeeds(std::move(lines)), color);
}

// Without any affix above 0 this still returns a pair of colour tags with nothing between them.
std::string ColoredAffixes(const BasePro& block, std::string_view prefix, int color) {
  return ColoredLines(AffixLines(block, {prefix, "+"}), color);
}

std::string WithoutTrailingLineFeeds(std::string text) {
  while (text.ends_with('\n')) text.pop_back();
  return text;
}
