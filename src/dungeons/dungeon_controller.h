#pragma once

#include "core/controller.h"

class View;

// Starts the clocks of the three dungeons and opens their windows.
class BossContler : public BaseContrl<BossContler> {
 public:
  void Init();
  void LoginHandler();

  // The war-pattern boss.
  void OpenCrateGwin();
  void OpenCratePetGwin();
  void OpenCrateXianHunGwin();

 private:
  CachedWindow<View> patternWindow_{"UI/Boss/ZWBossView"};
  CachedWindow<View> petWindow_{"UI/Boss/PetBossView"};
  CachedWindow<View> beastWindow_{"UI/Boss/XianHunBossView"};
};
