#include "relics/reward_bonus.h"

#include "engine/numbers.h"
#include "hero/hero.h"

void AddRelicBonus(std::vector<MixVo>& rewards, int id, int amount, int BasePro::*bonus) {
  const float rate = static_cast<float>((*HeroMould::Ist().data).*bonus) / BasePro::MF;
  const int extra = RoundToInt(rate * static_cast<float>(amount));
  if (extra > 0) rewards.push_back(MixVo::Goods(id, extra));
}
