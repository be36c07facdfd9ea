#pragma once

#include "core/singleton.h"

class StoreKitMgr : public Singleton<StoreKitMgr> {
 public:
  // None of the stores that we ship on lets a game ask for a review.
  void GoToCommnet(int /*type*/) {}
};
