#pragma once

#include <string>
#include <string_view>

// Qualities are stored as these numbers.
enum class COLOR_TYPE { white, green, blue, purple, yellow, orange, red, pink, gray = 10 };

class ColorUtil {
 public:
  static std::string_view GetColorStr(COLOR_TYPE colorType);
  static std::string SetTextStrColor(std::string_view str, COLOR_TYPE colorType);
  // For a quality, or for a condition: false is white and true is green.
  static std::string SetTextStrColor(std::string_view str, int colorType) {
    return SetTextStrColor(str, static_cast<COLOR_TYPE>(colorType));
  }
  static std::string_view PkLvColor(int level);
};
