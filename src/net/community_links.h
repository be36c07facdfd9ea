#pragma once

#include <string>

#include "core/singleton.h"

// Hands the player over to another app. A link whose setting is empty opens nothing.
class AndroidGotoModel : public Singleton<AndroidGotoModel> {
 public:
  static void JoinQQGroup();
  // The page of the app `appPkg`, in the store app `marketPkg` and no other.
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
};
