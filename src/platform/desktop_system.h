/*
 * Declares the desktop's clock and system services. Quitting is only a flag: Quit() sets it, and
 * the loop that runs the game has to ask IsQuitting() and stop.
 */
#pragma once

#include "engine/ports.h"
#include "platform/text_values.h"

class DesktopClock : public Clock {
 public:
  DesktopClock();
  double RealSeconds() const override;
  double UnixSeconds() const override;
  int UtcOffset() const override;

 private:
  // The boot clock's reading at construction, in seconds.
  double startedAt_;
};

class DesktopSystem : public System {
 public:
  explicit DesktopSystem(TextValues settings) : settings_(std::move(settings)) {}

  void Quit() override { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  void OpenLink(const std::string& link) override;
  void SetClipboard(const std::string& text) override;
  void KeepScreenAwake() override;
  // To standard error, one line each.
  void Log(LogLevel level, std::string_view text) override;
  // Takes effect with the next line, even over a "0" given at the start, since Log() reads the
  // setting each time.
  void SwitchLogOn() override { settings_["engine_log"] = "1"; }
  const std::string& Setting(std::string_view key) const override;

 private:
  TextValues settings_;
  bool quitting_ = false;
};
