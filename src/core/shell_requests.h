#pragma once

#include <functional>

// What features may ask of the main screen, which lies a floor above them. The shell sets these at
// start-up.
struct ShellRequests {
  static inline std::function<void()> openEquipView;
  static inline std::function<void()> openAssignView;
  static inline std::function<void()> openWhiteBgView;
  static inline std::function<void()> closeWhiteBgView;
};
