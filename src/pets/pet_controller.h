/*
 * Declares the single point from which the pet windows are opened. Each window has a cached member
 * that knows its prefab path, and callers use the open methods without touching the window
 * classes.
 */
#pragma once

#include <memory>

#include "core/controller.h"

// Forward declarations keep the window headers out of the files that include this one.
class FarmDunView;
class FarmView;
class PetAddView;
class PetBagView;
class PetView;
class RevengeView;
class View;
struct PetBagVo;

// Opens the windows of the pet tab.
class PetContler : public BaseContrl<PetContler> {
 public:
  void Init();
  void LoginHandler();

  void OpenCrateGwin();
  void OpenCrateGBagwin();
  void OpenCrateFramView();
  void OpenCrateFramDunView();
  void OpenCrateRevengeView();
  void OpenCratePetEquipView();
  void OpenCratePetAddView(std::shared_ptr<PetBagVo> pet);

 private:
  CachedWindow<PetView> petView{"UI/Pet/PetView"};
  CachedWindow<PetBagView> petBagView{"UI/Pet/PetBagView"};
  CachedWindow<FarmView> farmView{"UI/Pet/FarmView"};
  CachedWindow<FarmDunView> farmDunView{"UI/Pet/FarmDunView"};
  CachedWindow<RevengeView> revengeView{"UI/Pet/RevengeView"};
  CachedWindow<PetAddView> petAddView{"UI/Pet/PetAddView"};
  // This window is handled as a plain View.
  CachedWindow<View> petEquipView{"UI/PetEquip/PetEquipView"};
};
