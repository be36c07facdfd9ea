#pragma once

#include <vector>

#include "core/attribute_block.h"
#include "items/reward_entry.h"

// What the worn relics add to `amount`. `bonus` is the hero's field for this kind of reward.
int RelicBonus(int amount, int BasePro::*bonus);
// Appends that bonus, if there is any, as a stack of its own.
void AddRelicBonus(std::vector<MixVo>& rewards, int id, int amount, int BasePro::*bonus);
