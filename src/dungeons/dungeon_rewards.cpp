// What a win in each dungeon pays. Everything is credited before a popup opens.
#include <algorithm>
#include <vector>

#include "dungeons/dungeons.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "pets/pet_bag.h"

namespace {

using Rewards = std::vector<MixVo>;

constexpr int kFirstFragmentId = 11;
constexpr int kLastFragmentId = 16;

// The extra stack that the worn relics add to `amount` of that goods.
void AddRelicBonus(Rewards& rewards, int id, int amount, int BasePro::*bonus) {
  const float rate = static_cast<float>((*HeroMould::Ist().data).*bonus) / BasePro::MF;
  const int extra = RoundToInt(rate * static_cast<float>(amount));
  if (extra > 0) rewards.push_back(MixVo::Goods(id, extra));
}

}  // namespace

void PetBossMould::Pay(const Row& row) {
  const int pills = row.dan + RandomInt(0, row.dan / 10);
  Rewards rewards = {MixVo::Goods(PU_ID, pills)};
  AddRelicBonus(rewards, PU_ID, pills, &BasePro::dan_add);
  GoodsMould::Ist().Add_List_GM(rewards);

  PetBagMould::Ist().AddRandomPet(RandomInt(1, row.egg + 1));
}

void XianHunBossMould::Pay(const Row& row) {
  Rewards rewards;
  const int pills = row.exp + RandomInt(0, row.exp) / 10;
  rewards.push_back(MixVo::Goods(30, pills));
  AddRelicBonus(rewards, 30, pills, &BasePro::god_add);

  GoodsMould::Ist().Add_List_GM(rewards);
}

void ZWBossMould::Pay(const Row& row) {
  const int share = row.zwsj / 5;
  const int surplus = RandomInt(row.zwsj % 5 + 1, row.zwsj / 10 + 2);
  Rewards rewards(4, MixVo::Goods(RS_ID, share));
  rewards.push_back(MixVo::Goods(RS_ID, share + surplus));
  AddRelicBonus(rewards, RS_ID, 5 * share + surplus, &BasePro::piece_add);
  for (int i = 0; i < row.zwsp; ++i) {
    rewards.push_back(MixVo::Goods(RandomInt(kFirstFragmentId, kLastFragmentId + 1), 1));
  }

  GoodsMould::Ist().Add_List_GM(rewards);
}
