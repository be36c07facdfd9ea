/*
 * Collects rewards by calling the game's models directly, and pays for new trips out of the
 * player's gold and gems. Each function can be called over and over: it takes what is ready and
 * passes over what is not. Where a feature opens at a level, that level is checked here before its
 * model is called.
 */
#include "campaign/claims.h"

#include <algorithm>

#include "activities/expedition.h"
#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/sign_in.h"
#include "activities/tasks.h"
#include "activities/training.h"
#include "activities/welfare_crates.h"
#include "campaign/gates.h"
#include "campaign/smithing.h"
#include "config/tables.h"
#include "pets/spirit_field.h"
#include "save/wallet.h"

namespace {

void ClaimOnlineGifts() {
  OnlineGiftMould& today = OnlineGiftMould::Ist();
  for (const auto& gift : today.list) today.RewardGift(gift);
}

void Harvest() {
  FarmMould& field = FarmMould::Ist();
  field.IsInit();
  // Not worth the tap for less than a quarter of an hour's growth.
  if (field.GetCurNum_FM() >= field.farm->exp / 4) field.Reward_FM();
}

void KeepExploring() {
  TravelMdle& trip = TravelMdle::Ist();
  // Claimed first, so that a trip which this brings to an end can be followed by the next in the
  // same call.
  trip.GetReward();
  if (trip.travelState != TravelMdle::kIdle || trip.StartsLeft() <= 0) return;
  if (GameMould::Ist().gold.Num() >= TravelMdle::NEED_COIN) trip.StartTravel();
}

void KeepTraining() {
  Travel2Mould& trip = Travel2Mould::Ist();
  trip.GetReward();
  if (trip.travel_id != 0 || trip.StartsLeft() <= 0) return;
  // The hardest map comes first.
  const auto& maps = ConfigData::travel2List;
  const auto map = std::ranges::find_if(maps, [](auto* row) { return Travel2Mould::IsOpen(*row); });
  // Only the first open map is considered. When its cost is more than the gems held, no cheaper
  // one is tried and the player waits.
  if (map != maps.end() && GameMould::Ist().gem.Num() >= (*map)->cost) trip.StartTravel(**map);
}

}  // namespace

int HandInTasks() {
  TaskMould& tasks = TaskMould::Ist();
  for (int count = 0;; ++count) {
    // Searches from the start each time, since handing a task in may change the list. A refused
    // task ends the loop, which would otherwise find the same one forever.
    const auto complete = std::ranges::find_if(tasks.list, &TaskVo::IsCompete);
    if (complete == tasks.list.end() || !tasks.Submit(*complete)) return count;
  }
}

void ClaimGifts() {
  SignModl::CheckIn();
  GemCrateMould::OpenGemCrate_GB(1);
  FastCrateMould::Get_Reward_FB(1);
  if (HasLevel(OpenMould::onlineGift_lv)) ClaimOnlineGifts();
  if (HasLevel(OpenMould::pet_lv)) Harvest();
  if (HasLevel(OpenMould::day7gift_lv)) {
    // The last gift is a weapon, which takes the place of any item on offer.
    SettleOffer();
    SevenDayGiftMould::CheckIn();
  }
}

void KeepTripsGoing() {
  if (HasLevel(OpenMould::travel2)) KeepTraining();
  if (HasLevel(OpenMould::pet_equip_lv)) KeepExploring();
}
