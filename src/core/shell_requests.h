#pragma once

#include <functional>
#include <memory>

class OtherPlayerVo;

// What features may ask of the main screen, which lies a floor above them. The shell sets these at
// start-up.
struct ShellRequests {
  static inline std::function<void()> openEquipView;
  static inline std::function<void()> closeEquipView;
  static inline std::function<void(const std::shared_ptr<OtherPlayerVo>&)> openOtherView;
  static inline std::function<void()> openAssignView;
  static inline std::function<void()> openWhiteBgView;
  static inline std::function<void()> closeWhiteBgView;
};
