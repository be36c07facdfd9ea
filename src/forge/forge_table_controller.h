#pragma once

#include "core/controller.h"

class CrateUpgradeView;
class CrateUpView;

class CrateContler : public BaseContrl<CrateContler> {
 public:
  void Init();
  void CrateLoginEvnt();
  // What the present level can make.
  void OpenQuView();
  // The next level with its price, or the countdown to it.
  void OpenUpView();

 private:
  CachedWindow<CrateUpgradeView> crateStarView{"UI/Crate/CrateStarView"};
  CachedWindow<CrateUpView> crateUpView{"UI/Crate/CrateUpView"};
};
