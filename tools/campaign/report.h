// What a campaign prints.
#pragma once

#include <cstdint>

#include "core/json.h"

class Player;

// The hero level, stage, forge-table level and tasks handed in.
Json Milestones(const Player& player);
// The milestones, what has been bought with each currency, and where the hero's attack comes from.
Json DayReport(int64_t day, const Player& player);
