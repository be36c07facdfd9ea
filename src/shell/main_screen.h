#pragma once

#include "core/controller.h"

class MainTop;
class MainWin;
class View;

// Builds the main screen when play starts, and opens the windows that several features share.
class MainContler : public BaseContrl<MainContler> {
 public:
  void Init();
  void CrateLoginEvnt();
  void OpenBattleView();
  void OpenEquipView();
  void CloseEquipView();
  void TabEquipView();
  void OpenAssignView();
  void OpenWhiteBgView();
  void CloseWhiteBgView();

 private:
  CachedWindow<View> battleView{"UI/Battle/BattleView", Layer::kScene};
  CachedWindow<MainTop> mainTopUI{"UI/Main/MainTop", Layer::kMenuTop};
  CachedWindow<MainWin> mainWin{"UI/Main/MainWin", Layer::kMenu};
  CachedWindow<View> equipView{"UI/Main/EquipView"};
  CachedWindow<View> assignView{"UI/Main/AssignView"};
  CachedWindow<View> whiteBg{"UI/Main/WhiteBg"};
};
