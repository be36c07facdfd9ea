/*
 * Keeps one cached window per shared view, each tied to its template path. The three parts of the
 * main screen name their layers; the other windows take the default of CachedWindow.
 */
#pragma once

#include <memory>

#include "core/controller.h"

class MainTop;
class MainWin;
class OtherPlayerVo;
class OtherView;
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
  // The definition spells this type Opponent, so that name must stay an alias of this same pointer
  // type.
  void OpenOtherView(std::shared_ptr<OtherPlayerVo> data);
  void OpenWhiteBgView();
  void CloseWhiteBgView();

 private:
  CachedWindow<View> battleView{"UI/Battle/BattleView", Layer::kScene};
  CachedWindow<MainTop> mainTopUI{"UI/Main/MainTop", Layer::kMenuTop};
  CachedWindow<MainWin> mainWin{"UI/Main/MainWin", Layer::kMenu};
  CachedWindow<View> equipView{"UI/Main/EquipView"};
  CachedWindow<View> assignView{"UI/Main/AssignView"};
  CachedWindow<OtherView> otherView{"UI/Main/OtherView"};
  CachedWindow<View> whiteBg{"UI/Main/WhiteBg"};
};
