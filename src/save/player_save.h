#pragma once

#include "core/json.h"

// The section "Player": the wallet and its counters.
class PlayerSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

// The section "Set": the two settings that belong to a game, not to the installation.
class SettingSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};
