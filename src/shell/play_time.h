#pragma once

#include <string>

#include "core/singleton.h"

// Drives the SDK that limits the play time of minors, and starts the analytics.
class PlayTimeSdkModel : public Singleton<PlayTimeSdkModel> {
 public:
  // The game's identifier at both SDKs, a setting.
  static const std::string& client_ID();

  void Init();
  void LoginHandler();
  void AnalyticsInit();
  // Ends the game of a minor whose time is up.
  void OnTimer();

 private:
  void OnVerdict(int code);
};
