#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LOG_TYPE { stage = 1, lv = 2, mail = 3 };

// Records of what happened in a game, for the game server.
class Alog {
 public:
  static constexpr std::string_view kLocalLog = "crate_log.txt";

  static void Logger(LOG_TYPE type, int value, const std::string& msg) {
    if (sink) sink(type, value, msg);
  }
  // The local text log is switched off: these write nothing.
  static void NewLog(std::string_view /*file*/) {}
  static void Log(std::string_view /*txt*/, std::string_view /*file*/) {}

  // Where the records go. The shell sets it at start-up.
  static inline std::function<void(LOG_TYPE, int, const std::string&)> sink;
};
