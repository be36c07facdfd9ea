/*
 * Counts the seconds played today and opens each gift when the count reaches the time in its row.
 * On_Timer drives it all: it starts a new day if one has begun, adds a second, then unlocks what
 * is due. Within a day a gift only moves forward, from locked to claimable to claimed, and
 * RewardGift makes the last step. The save keeps just the id and state of a gift, and its row is
 * looked up again on loading.
 */
#include "activities/online_gifts.h"

#include <algorithm>

#include "activities/views/online_gift_window.h"
#include "config/tables.h"
#include "core/fields.h"
#include "core/messages.h"
#include "core/timers.h"
#include "save/wallet.h"

namespace {

using State = OnlineGiftVo::State;

void GiftFields(OnlineGiftVo& gift, FieldVisitor& visit) {
  visit("i", gift.id);
  visit("s", gift.state);
}

Json WriteGift(const std::shared_ptr<OnlineGiftVo>& gift) { return WriteFields(*gift, GiftFields); }

std::shared_ptr<OnlineGiftVo> ReadGift(const Json& js) {
  auto gift = std::make_shared<OnlineGiftVo>();
  ReadFields(js, *gift, GiftFields);
  // Must follow ReadFields, which fills in the id. Until then the gift has the row for id 0 from
  // its constructor.
  gift->basic = OnlineGiftMould::GetCrDg(gift->id, true);
  return gift;
}

void DayFields(OnlineGiftMould& day, FieldVisitor& visit) {
  visit("ts", day.ts);
  visit("n", day.ontime);
  visit(
      "list", [&] { return WriteList(day.list, WriteGift); },
      [&](const Json& js) { day.SetData(ReadList(js, ReadGift)); });
}

}  // namespace

// The lookup reads the member `id`, which is set by then because it is declared before `basic`.
OnlineGiftVo::OnlineGiftVo(int giftId) : id(giftId), basic(OnlineGiftMould::GetCrDg(id, true)) {}

const Base_onlineGift* OnlineGiftMould::GetCrDg(int id, bool default_data) {
  return ConfigData::onlineGiftDic.Find(id, default_data);
}

void OnlineGiftMould::Init() {
  TimerModel::Timer(1000).Event_Time.AddOnce(this, &OnlineGiftMould::On_Timer);
}

void OnlineGiftMould::On_Timer() {
  // Comes before the count, so that the first second of a new day belongs to that day. After Reset
  // `ts` is 0, so the next tick builds the list.
  if (ts < TimerModel::Today()) ResetData();
  ontime = SafeAdd(ontime, 1);
  CheckGiftTime();
}

void OnlineGiftMould::ResetData() {
  ts = TimerModel::Today();
  ontime = 0;
  List gifts;
  for (const Base_onlineGift* row : ConfigData::onlineGiftDic) {
    gifts.push_back(std::make_shared<OnlineGiftVo>(row->id));
  }
  SetData(std::move(gifts));
}

void OnlineGiftMould::SetData(List gifts) {
  list = std::move(gifts);
  crgEvent_update.Invoke();
}

void OnlineGiftMould::CheckGiftTime() {
  bool changed = false;
  for (const auto& gift : list) {
    // A gift with time 300 is passed over at 299 seconds and opens at 300. Those already claimable
    // or claimed are left alone.
    if (gift->state != State::kLocked || gift->basic->time > ontime) continue;
    gift->state = State::kClaimable;
    changed = true;
  }
  if (changed) crgEvent_update.Invoke();
}

void OnlineGiftMould::RewardGift(const std::shared_ptr<OnlineGiftVo>& vo) {
  // The search compares pointers, not ids, so a gift still held from yesterday's list is refused
  // even if today's list has the same id.
  if (std::ranges::find(list, vo) == list.end() || vo->state != State::kClaimable) return;
  vo->state = State::kClaimed;
  GameMould::Ist().AddGem(vo->basic->gem);
  MessageModel::Show("领取成功");
  crgEvent_update.Invoke();
}

Json OnlineGiftSve::Fsve() { return WriteFields(OnlineGiftMould::Ist(), DayFields); }
void OnlineGiftSve::Load(const Json& js) { ReadFields(js, OnlineGiftMould::Ist(), DayFields); }

void OnlineGiftSve::Reset() {
  OnlineGiftMould& day = OnlineGiftMould::Ist();
  day.ts = 0;
  day.ontime = 0;
  day.list.clear();
}

void OnlineGiftContler::OpenCrateGwin() { view.OpenWithSound(); }
