/*
 * Runs the expedition through three states: StartTravel takes the price and sets out, OnTimer
 * looks once a second and marks a running trip finished when its time is up, and GetReward pays
 * and returns to idle. Each of these steps invokes event_state. The reward is rolled when it is
 * claimed, so the hero's level at that moment counts, not the level at the start.
 */
#include "activities/expedition.h"

#include <algorithm>

#include "config/tables.h"
#include "core/fields.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "items/views/reward_popup.h"
#include "relics/relic.h"
#include "relics/reward_bonus.h"
#include "save/wallet.h"

namespace {

void SectionFields(TravelMdle& trip, FieldVisitor& visit) { trip.Fields(visit, trip.travelState); }

std::vector<MixVo> RollReward(int heroLevel) {
  std::vector<MixVo> reward;
  const Base_travel& row = *TravelMdle::GetCrDg(heroLevel, true);
  for (int i = 0; i < row.num; ++i) reward.emplace_back().pevo = RollCharm<PetEquipVo>(row);

  // Counts the levels from the one that opens relics, that one included: if it were 30, level 32
  // would give 32 - 29 = 3, and level 29 or less gives 0 and so no essence.
  const int levelsWithRelics = std::max(SafeSub(heroLevel, OpenMould::pet_equip_lv - 1), 0);
  const int essence = SafeMul(RandomInt(40, 50), levelsWithRelics);
  reward.push_back(MixVo::Goods(PetEquipMould::GOOD_ID, essence));
  AddRelicBonus(reward, PetEquipMould::GOOD_ID, essence, &BasePro::pee_add);
  reward.push_back(MixVo::Goods(GEM_ID, SafeAdd(heroLevel, RandomInt(0, 50))));
  reward.push_back(MixVo::Goods(GOLD_ID, SafeMul(heroLevel, RandomInt(400, 500))));
  return reward;
}

}  // namespace

const Base_travel* TravelMdle::GetCrDg(int level, bool default_data) {
  return ConfigData::travelDic.FindBand(level, default_data);
}

void TravelMdle::Init() { TimerModel::Timer(1000).Event_Time.Add(this, &TravelMdle::OnTimer); }

void TravelMdle::OnTimer() {
  // Comes before the state check because a new day matters to the count of starts even when no
  // trip is running.
  if (TurnDay()) event_state.Invoke();
  if (travelState != kRunning || SecondsLeft() > 0) return;
  travelState = kFinished;
  event_state.Invoke();
}

void TravelMdle::StartTravel() {
  // The starts are checked before CostCC, which takes the gold, so a refusal for lack of starts
  // costs nothing.
  if (StartsLeft() <= 0) return MessageModel::Show("今日探索次数已用完，请明天再来！");
  if (!GameMould::Ist().CostCC(GOLD_ID, NEED_COIN)) {
    return MessageModel::Show("金币不足，无法进行探索！");
  }
  SetOut(TRAVEL_TIME);
  travelState = kRunning;
  event_state.Invoke();
}

void TravelMdle::GetReward() {
  if (travelState != kFinished) return;
  Get_Reward();
  travelState = kIdle;
  event_state.Invoke();
}

void TravelMdle::Get_Reward() {
  std::vector<MixVo> reward = RollReward(HeroMould::HeroLev());
  GoodsMould::Ist().Add_List_GM(reward);
  for (const MixVo& entry : reward) PetEquipMould::Ist().SetData(entry.pevo);
  // Comes last because the move gives the list away, and both payments above still read it.
  Reward::ShowSorted(std::move(reward), "确定");
}

Json TravelSve::Fsve() { return WriteFields(TravelMdle::Ist(), SectionFields); }

void TravelSve::Load(const Json& section) { ReadFields(section, TravelMdle::Ist(), SectionFields); }

void TravelSve::Reset() {
  TravelMdle::Ist().Forget();
  TravelMdle::Ist().travelState = TravelMdle::kIdle;
}
