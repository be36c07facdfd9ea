#pragma once

#include "activities/trip.h"
#include "config/rows.h"
#include "core/event.h"
#include "core/json.h"
#include "core/singleton.h"

// The training (历练): time on one of several maps, bought with gems and paid in advancement pills.
class Travel2Mould : public Trip, public Singleton<Travel2Mould> {
 public:
  static const Base_travel2* GetCrDg(int id, bool default_data);
  static bool IsListed(const Base_travel2& map);
  static bool IsOpen(const Base_travel2& map);
  // Whether the map gets the mark of the best one: the last that is open, or the last of all.
  static bool IsBest(const Base_travel2& map);

  void Init();
  void OnTimer();
  // The window offers only the maps that are open.
  void StartTravel(const Base_travel2& row);
  // Claims a completed training.
  void GetReward();
  // Rolls, pays and shows the reward of the running map.
  void Get_Reward() const;

  // The running map; 0 for none.
  int travel_id = 0;
  // Not saved: the next tick finds it out again.
  bool isComplete = false;

  // The state or the count of starts changed.
  static inline EventType<> event_state;
};

// The save section "Travel2".
class Travel2Sve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();
};
