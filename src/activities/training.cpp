/*
 * Runs the timed trainings. A start pays gems, uses one of the day's starts and sets the end time;
 * the one-second timer then marks the training complete, and claiming pays the pills and frees the
 * slot. travel_id and isComplete carry the state between these steps.
 */
#include "activities/training.h"

#include "config/tables.h"
#include "core/fields.h"
#include "core/messages.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "items/views/reward_popup.h"
#include "save/wallet.h"

namespace {

// The pills come in this many stacks, each rolled by itself.
constexpr int kStacks = 5;

void SectionFields(Travel2Mould& trip, FieldVisitor& visit) { trip.Fields(visit, trip.travel_id); }

}  // namespace

const Base_travel2* Travel2Mould::GetCrDg(int id, bool default_data) {
  return ConfigData::travel2Dic.Find(id, default_data);
}

bool Travel2Mould::IsListed(const Base_travel2& map) { return HeroMould::HeroLev() >= map.show; }

bool Travel2Mould::IsOpen(const Base_travel2& map) { return HeroMould::HeroLev() >= map.start; }

bool Travel2Mould::IsBest(const Base_travel2& map) {
  // Past the last id the lookup gives null, which is how the last map is known. With maps 1 to 3
  // and the first two open, map 2 is the best.
  const Base_travel2* next = GetCrDg(SafeAdd(map.id, 1), false);
  return !next || (IsOpen(map) && !IsOpen(*next));
}

void Travel2Mould::Init() { TimerModel::Timer(1000).Event_Time.Add(this, &Travel2Mould::OnTimer); }

void Travel2Mould::OnTimer() {
  // Runs before the early return, so that the starts come back even while no training is running.
  if (TurnDay()) event_state.Invoke();
  if (travel_id == 0 || isComplete || SecondsLeft() > 0) return;
  isComplete = true;
  event_state.Invoke();
}

void Travel2Mould::StartTravel(const Base_travel2& row) {
  if (travel_id != 0) return MessageModel::Show("正在进行历练，无法切换地图！");
  if (StartsLeft() <= 0) return MessageModel::Show("今日次数已用完，请明天再来！");
  // The payment is the last check, so a refusal above costs nothing.
  if (!GameMould::Ist().CostCC(GEM_ID, row.cost)) return MessageModel::Show("钻石不足，无法开始！");
  SetOut(row.time);
  travel_id = row.id;
  event_state.Invoke();
}

void Travel2Mould::GetReward() {
  if (!isComplete) return;
  // Needs travel_id, so it must run before the id is cleared.
  Get_Reward();
  isComplete = false;
  travel_id = 0;
  event_state.Invoke();
}

void Travel2Mould::Get_Reward() const {
  const Base_travel2& row = *GetCrDg(travel_id, true);
  std::vector<MixVo> reward(kStacks);
  for (MixVo& stack : reward) {
    // Integer division drops the remainder: a row of 52 to 100 gives bounds of 10 and 20 for a
    // stack.
    stack = MixVo::Goods(PU_ID, RandomInt(row.min / kStacks, row.max / kStacks));
  }
  GoodsMould::Ist().Add_List_GM(reward);
  Reward::Show("获得奖励", std::move(reward), "", "领取", "");
}

Json Travel2Sve::Fsve() { return WriteFields(Travel2Mould::Ist(), SectionFields); }

void Travel2Sve::Load(const Json& section) {
  ReadFields(section, Travel2Mould::Ist(), SectionFields);
}

void Travel2Sve::Reset() {
  Travel2Mould& training = Travel2Mould::Ist();
  training.Forget();
  // Forget resets just the Trip part of the object.
  training.travel_id = 0;
  training.isComplete = false;
}
