#pragma once

#include <vector>

#include "core/attribute_block.h"
#include "items/reward_entry.h"

// Appends the extra stack, if any, that the worn relics add to `amount` of that goods. `bonus` is
// the hero's field for this kind of reward.
void AddRelicBonus(std::vector<MixVo>& rewards, int id, int amount, int BasePro::*bonus);
