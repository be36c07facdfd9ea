/*
 * Formats numbers as display text: large values shrink to Chinese units, by rounding in Wan and by
 * truncation in HpStr, and Fixed does the decimal rounding that Wan and Percent share.
 */
#include "core/number_text.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <string_view>

#include "engine/numbers.h"

namespace {

std::string InUnits(int64_t value, float unit, const char* name) {
  std::string text = NumberUtil::Fixed(static_cast<float>(value) / unit, 1);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text + name;
}

}  // namespace

std::string NumberUtil::Wan(int64_t value) {
  // Both limits are exclusive: 100,000 stays in digits, while 200,000 reads 20万 because InUnits
  // cuts the .0.
  if (value > 1'000'000'000) return InUnits(value, 1e8F, "亿");
  if (value > 100'000) return InUnits(value, 1e4F, "万");
  return std::to_string(value);
}

std::string NumberUtil::CnNumber(int value) {
  static constexpr std::array<std::string_view, 21> kNumerals = {
      "零",   "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",  "十",
      "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
  if (value < 0 || value > 20) return std::to_string(value);
  return std::string(kNumerals[static_cast<size_t>(value)]);
}

std::string NumberUtil::HpStr(int64_t value) {
  if (value > 100'000'000) return std::to_string(value / 1'000'000) + "百万";
  if (value > 1'000'000) return std::to_string(value / 10'000) + "万";
  return std::to_string(value);
}

std::string NumberUtil::Fixed(float value, int decimals) {
  // 1.15F holds slightly less than 1.15, which the seven-digit text restores; times 10 that is
  // 11.5, which rounds to 12 and reads 1.2.
  const double sevenDigits = ParseReal(fmt::format("{:.6e}", value)).value_or(0);
  // The nudge is far below the seventh digit, and lifts a decimal half that binary holds just
  // under.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(sevenDigits * scale * (1 + 1e-12)) / scale;
  // A negative zero would print a minus sign, so it becomes plain 0.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string NumberUtil::Percent(int value, int decimals) {
  return Fixed(static_cast<float>(value) / 100.0F, decimals);
}

std::string NumberUtil::Grouped(int64_t value) {
  if (value == 0) return "";
  std::string text = std::to_string(value);
  const size_t sign = value < 0 ? 1 : 0;
  // Commas go in from the right, so earlier positions stay valid: 1234567 gets one at 4, then at
  // 1. Counting the sign keeps -123 from becoming -,123.
  for (size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}
