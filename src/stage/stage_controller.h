/*
 * Holds its three windows as plain View, so opening them needs no knowledge of their concrete
 * classes.
 */
#pragma once

#include "core/controller.h"

class View;

class MonContler : public BaseContrl<MonContler> {
 public:
  void Init();
  void CrateLoginEvnt();

  void OpenVsView();
  void OpenPKview();
  void OpenMonInfoview();

 private:
  CachedWindow<View> vsList{"UI/Mon/VsList"};
  CachedWindow<View> playerList{"UI/Mon/PlayerList"};
  CachedWindow<View> monInformation{"UI/Mon/MonInformation"};
};
