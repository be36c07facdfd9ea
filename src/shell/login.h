#pragma once

#include <string>

#include "core/controller.h"

class LoginView;

// The way from the login window into play: by the save, or by a new game.
class LoginContler : public BaseContrl<LoginContler> {
 public:
  void Init() { OpenCrateGwin(); }
  void OpenCrateGwin();
  void LoadGame();
  // Gives up the save that was refused, and starts a new game under new keys.
  void StartOver();
  void NewGame();
  void NewGameInit();
  void StartGame();
  static bool SaveWasRefused();

  static inline EventType<>& crgEvent_loginGame = startOfPlay;
  static inline EventType<> crgEvent_loadingComplete;
  // The text of the save last read.
  std::string gamefile;

 private:
  static void ReportRefusal();

  CachedWindow<LoginView> view{"UI/Login/LoginView", Layer::kMsg};
};
