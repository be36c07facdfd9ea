// Everything that the game needs from the machine. src/platform implements these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Canvas;

class Clock {
 public:
  virtual ~Clock() = default;
  // Since the process started, counting the time that the machine slept.
  virtual double RealSeconds() const = 0;
  virtual double UnixSeconds() const = 0;
  // Seconds by which the device's time zone is ahead of UTC.
  virtual int UtcOffset() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // min <= result < max. An empty or inverted range gives min.
  virtual int Int(int min, int max) = 0;
  // min <= result <= max. An inverted range gives min.
  virtual float Float(float min, float max) = 0;
};

// A file that is absent is not the same as one that cannot be read.
struct FileContent {
  enum class Status { kRead, kAbsent, kUnreadable };
  Status status = Status::kAbsent;
  std::string bytes;
};

class Files {
 public:
  virtual ~Files() = default;
  virtual std::optional<std::string> ReadAsset(const std::string& path) const = 0;
  virtual FileContent ReadData(const std::string& name) const = 0;
  // Replaces the file atomically. A failure is logged and leaves the earlier file as it was.
  virtual bool WriteData(const std::string& name, std::string_view bytes) = 0;
};

// Small values that belong to the installation, not to a game. Every change is stored at once.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  // An empty host is answered by the stand-in.
  std::string host;
  std::string path;
  // Posted URL-encoded. Without a form the request is a plain download.
  std::optional<HttpForm> form;
};

struct HttpReply {
  // Empty on success; an error status counts as an error.
  std::string error;
  std::string body;
};

class Http {
 public:
  using Handler = std::function<void(const HttpReply&)>;
  virtual ~Http() = default;
  // Never blocks. `done` runs exactly once, from a later Poll.
  virtual void Send(HttpRequest request, Handler done) = 0;
  virtual void Poll() = 0;
};

// Clips are named as in assets/Sound. A missing clip is skipped.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlaySound(std::string_view clip) = 0;
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void MuteSounds(bool muted) = 0;
  virtual void MuteMusic(bool muted) = 0;
};

enum class LogLevel { kInfo, kWarning, kError };

class System {
 public:
  virtual ~System() = default;
  virtual void Quit() = 0;
  // An empty link opens nothing.
  virtual void OpenLink(const std::string& link) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void KeepScreenAwake() = 0;
  virtual void Log(LogLevel level, std::string_view text) = 0;
  // For good, even if the setting "engine_log" is 0.
  virtual void SwitchLogOn() = 0;
  // A value of settings.json, numbers in decimal. Empty for an unknown key.
  virtual const std::string& Setting(std::string_view key) const = 0;
};

// The ports of the running program. The platform fills them in before the first scene loads.
struct Ports {
  static inline Clock* clock = nullptr;
  static inline Random* random = nullptr;
  static inline Files* files = nullptr;
  static inline Preferences* preferences = nullptr;
  static inline Http* http = nullptr;
  static inline Audio* audio = nullptr;
  static inline Canvas* canvas = nullptr;
  static inline System* system = nullptr;
};

inline void Log(std::string_view text) { Ports::system->Log(LogLevel::kInfo, text); }
inline void LogWarning(std::string_view text) { Ports::system->Log(LogLevel::kWarning, text); }
inline void LogError(std::string_view text) { Ports::system->Log(LogLevel::kError, text); }
inline const std::string& Setting(std::string_view key) { return Ports::system->Setting(key); }
inline int RandomInt(int min, int max) { return Ports::random->Int(min, max); }
inline float RandomFloat(float min, float max) { return Ports::random->Float(min, max); }
