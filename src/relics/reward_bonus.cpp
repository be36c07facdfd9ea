/*
 * Turns a hero field into extra reward, rounded to a whole number: at a rate of 0.1, 24 adds 2,
 * while 4 adds nothing.
 */
#include "relics/reward_bonus.h"

#include "engine/numbers.h"
#include "hero/hero.h"

int RelicBonus(int amount, int BasePro::*bonus) {
  const float rate = static_cast<float>((*HeroMould::Ist().data).*bonus) / BasePro::MF;
  return RoundToInt(rate * static_cast<float>(amount));
}

void AddRelicBonus(std::vector<MixVo>& rewards, int id, int amount, int BasePro::*bonus) {
  const int extra = RelicBonus(amount, bonus);
  if (extra > 0) rewards.push_back(MixVo::Goods(id, extra));
}
