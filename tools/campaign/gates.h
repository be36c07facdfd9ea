#pragma once

#include "core/growth.h"
#include "hero/hero.h"

// The models leave the level gates to the windows, so the player has to mind them.
inline bool HasLevel(int level) { return HeroMould::HeroLev() >= level; }
