#pragma once

#include "core/controller.h"

class SysView;

// Opens the settings window and decides what it offers.
class SettingContler : public BaseContrl<SettingContler> {
 public:
  void OpenCrateGwin();

  static bool OffersGiftCodes();
  static bool OffersCommunityGroup();
  static bool MayRename();
  // Names the price of a new nickname, and opens its window for a player who agrees and can pay.
  static void AskToRename();

 private:
  CachedWindow<SysView> view{"UI/Setting/SysView"};
};
