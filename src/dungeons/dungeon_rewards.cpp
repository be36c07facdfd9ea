// What a win in each dungeon pays. Everything is credited before a popup opens.
#include <utility>
#include <vector>

#include "ads/advert.h"
#include "beasts/soul.h"
#include "dungeons/dungeons.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "items/bag.h"
#include "items/views/reward_popup.h"
#include "pets/pet_bag.h"
#include "relics/reward_bonus.h"

namespace {

using Rewards = std::vector<MixVo>;

constexpr int kFirstFragmentId = 11;
constexpr int kLastFragmentId = 16;

// `offer` is the popup that showed the rewards when they were paid the first time.
void PayTwiceMore(const Rewards& rewards, const Handle<Reward>& offer) {
  // The rewards were paid once when the offer opened, so two more payments make up the triple
  // amount that the new popup lists.
  GoodsMould::Ist().Add_List_GM(rewards);
  GoodsMould::Ist().Add_List_GM(rewards);
  Rewards tripled;
  for (int i = 0; i < 3; ++i) tripled.insert(tripled.end(), rewards.begin(), rewards.end());
  // Had the offer been closed during the video, the pool would now hand out that same popup.
  const Reward& result = Reward::Show("获得奖励", tripled, "", "领取", "");
  if (offer && offer.Get() != &result) offer->CloseView();
}

}  // namespace

void PetBossMould::Pay(const Row& row) {
  const int pills = row.dan + RandomInt(0, row.dan / 10);
  Rewards rewards = {MixVo::Goods(PU_ID, pills)};
  // Comes before the crediting and before the copy for the advert, so that the bonus is paid,
  // shown and tripled with the rest.
  AddRelicBonus(rewards, PU_ID, pills, &BasePro::dan_add);
  GoodsMould::Ist().Add_List_GM(rewards);

  Reward& popup = Reward::Show("获得奖励", rewards, "", "领取", "3倍奖励");
  // The handler runs after this method has returned, so it holds a copy of the rewards, and a
  // Handle because the popup may be gone by then.
  popup.crgEvent_onclickAd.Add([rewards, offer = Handle(&popup)] {
    AdvertModel::Ist().PlayFor(AdvertType::pdun,
                               [rewards, offer] { PayTwiceMore(rewards, offer); });
  });
  // The pet is not among the rewards, so the advert does not triple it.
  PetBagMould::Ist().AddRandomPet(RandomInt(1, row.egg + 1));
}

void XianHunBossMould::Pay(const Row& row) {
  Rewards rewards;
  for (int i = 0; i < row.num; ++i) rewards.emplace_back().dvo = RollCharm<XianHunVo>(row);
  // Adds up to a tenth: with exp 1000 a draw of 457 gives 45, so 1045 pills.
  const int pills = row.exp + RandomInt(0, row.exp) / 10;
  rewards.push_back(MixVo::Goods(XianHunMould::GOOD_ID, pills));
  AddRelicBonus(rewards, XianHunMould::GOOD_ID, pills, &BasePro::god_add);

  GoodsMould::Ist().Add_List_GM(rewards);
  for (const MixVo& reward : rewards) XianHunMould::Ist().SetData(reward.dvo);
  Reward::ShowSorted(std::move(rewards), "确定");
}

void ZWBossMould::Pay(const Row& row) {
  const int share = row.zwsj / 5;
  // Starting above the remainder makes up for the division: with zwsj 103, share is 20 and surplus
  // at least 4, so the five stacks hold 104 or more.
  const int surplus = RandomInt(row.zwsj % 5 + 1, row.zwsj / 10 + 2);
  Rewards rewards(4, MixVo::Goods(RS_ID, share));
  rewards.push_back(MixVo::Goods(RS_ID, share + surplus));
  AddRelicBonus(rewards, RS_ID, 5 * share + surplus, &BasePro::piece_add);
  for (int i = 0; i < row.zwsp; ++i) {
    rewards.push_back(MixVo::Goods(RandomInt(kFirstFragmentId, kLastFragmentId + 1), 1));
  }

  GoodsMould::Ist().Add_List_GM(rewards);
  Reward::ShowSorted(std::move(rewards), "领取");
}
