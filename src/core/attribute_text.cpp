#include "core/attribute_text.h"

#include <fmt/core.h>

#include "core/number_text.h"

std::string BaseStatLines(const BasePro& block, LineStyle style, bool skipZero) {
  std::string text;
  for (const auto& [label, member] : kBaseStatLines) {
    if (skipZero && block.*member <= 0) continue;
    text += fmt::format("{0}{1}：{2}{3}\n", style.prefix, label, style.sign, block.*member);
  }
  return text;
}

std::string AffixLines(const BasePro& block, LineStyle style) {
  std::string text;
  for (const auto& [label, member] : kAffixLines) {
    if (block.*member <= 0) continue;
    text += fmt::format("{0}{1}：{2}{3}%\n", style.prefix, label, style.sign,
                        NumberUtil::Percent(block.*member));
  }
  return text;
}

std::string WithoutTrailingLineFeeds(std::string text) {
  while (text.ends_with('\n')) text.pop_back();
  return text;
}
