#pragma once

#include "activities/trip.h"
#include "config/rows.h"
#include "core/event.h"
#include "core/json.h"
#include "core/singleton.h"

// The expedition (探险): half an hour away for some gold, and the source of relics.
class TravelMdle : public Trip, public Singleton<TravelMdle> {
 public:
  // The values of `travelState`.
  enum State { kIdle = 0, kRunning = 1, kFinished = 2 };

  // Seconds.
  static constexpr int TRAVEL_TIME = 1800;
  static constexpr int NEED_COIN = 1000;

  // The first row whose band holds that hero level.
  static const Base_travel* GetCrDg(int level, bool default_data);

  void Init();
  void OnTimer();
  void StartTravel();
  // Claims a finished expedition.
  void GetReward();
  // Rolls, pays and shows the reward for the hero's present level.
  static void Get_Reward();

  int travelState = kIdle;

  // The state or the count of starts changed.
  static inline EventType<> event_state;
};

// The save section "Travel".
class TravelSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();
};
