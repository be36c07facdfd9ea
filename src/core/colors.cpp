/*
 * Maps colour numbers to hex codes and wraps text in colour tags.
 */
#include "core/colors.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

std::string_view ColorUtil::GetColorStr(COLOR_TYPE colorType) {
  switch (colorType) {
    case COLOR_TYPE::green: return "#00ff00";
    case COLOR_TYPE::blue: return "#00a2ff";
    case COLOR_TYPE::purple: return "#ff00ff";
    case COLOR_TYPE::yellow: return "#fdff00";
    case COLOR_TYPE::orange: return "#ffba00";
    case COLOR_TYPE::red: return "#ff0000";
    case COLOR_TYPE::pink: return "#ff99ff";
    case COLOR_TYPE::gray: return "#7e7c7c";
    // Covers white and also numbers without a name, such as 8, which the int overload casts
    // unchecked.
    default: return "#ffffff";
  }
}

std::string ColorUtil::SetTextStrColor(std::string_view str, COLOR_TYPE colorType) {
  return fmt::format("<color={0}>{1}</color>", GetColorStr(colorType), str);
}

std::string_view ColorUtil::PkLvColor(int level) {
  // A scale of its own, not in COLOR_TYPE order: orange comes before yellow here.
  static constexpr std::array<std::string_view, 7> kColors = {
      "#ffffff", "#00ff00", "#00a2ff", "#ff00ff", "#ffba00", "#ffff00", "#ff0000"};
  // Level 0 is clamped to 1 and gives white; level 9 is clamped to 7 and gives red.
  return kColors[static_cast<size_t>(std::clamp(level, 1, 7) - 1)];
}
