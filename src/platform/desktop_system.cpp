/*
 * Gives the engine its clocks and the desktop's services: links, clipboard, screen saver, log and
 * settings. The settings are also what decides, at each call, whether the log prints.
 */
#include "platform/desktop_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/strings.h"

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

// The boot clock keeps counting while the machine sleeps and ignores changes to the wall clock, so
// the time since this start never runs backwards.
DesktopClock::DesktopClock() : startedAt_(Seconds(CLOCK_BOOTTIME)) {}

double DesktopClock::RealSeconds() const { return Seconds(CLOCK_BOOTTIME) - startedAt_; }

double DesktopClock::UnixSeconds() const { return Seconds(CLOCK_REALTIME); }

// Seconds east of UTC at this moment, daylight saving included: two hours ahead gives 7200.
int DesktopClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

// SDL starts the system's opener directly, without a shell.
void DesktopSystem::OpenLink(const std::string& link) {
  if (!link.empty() && SDL_OpenURL(link.c_str()) != 0) Log(LogLevel::kWarning, SDL_GetError());
}

void DesktopSystem::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopSystem::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopSystem::Log(LogLevel level, std::string_view text) {
  // Only "0" silences the log; a missing setting leaves it on.
  if (Setting("engine_log") == "0") return;
  // Server replies are logged, so a line may be huge or try to steer the terminal.
  constexpr size_t kLongestLine = 2000;
  std::string line(FirstCharacters(text, kLongestLine));
  // Codes below the space, line breaks and the escape character among them, become spaces. The
  // test for c >= 0 spares the bytes of longer UTF-8 characters, which are negative where char is
  // signed.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c >= 0 && c < ' '; }, ' ');
  const char* prefix = level == LogLevel::kError     ? "error: "
                       : level == LogLevel::kWarning ? "warning: "
                                                     : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

const std::string& DesktopSystem::Setting(std::string_view key) const {
  // Static, so that the reference returned for an unknown key outlives the call.
  static const std::string kUnset;
  const auto found = settings_.find(key);
  return found == settings_.end() ? kUnset : found->second;
}
