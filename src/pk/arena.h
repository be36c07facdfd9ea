// The ranked arena. The server has none yet, so nothing in the game leads here.
#pragma once

#include <cstdint>
#include <string>

#include "config/rows.h"
#include "core/controller.h"
#include "pk/opponent.h"

class View;

class ArenaMdle : public Singleton<ArenaMdle> {
 public:
  // The last tier of the table. Those above it count stars.
  static constexpr int MAX_LV = 115;
  // Seconds between two tier rewards.
  static constexpr int REWRAD_TS = 259'200;
  // The values of `pk_state`.
  static constexpr int kIdle = 0;
  static constexpr int kMatching = 1;
  static constexpr int kMatched = 2;

  ArenaMdle();

  void OnTimer();
  void ArenaInfo();
  void ChangeState(int st);
  static void UpdateData() { event_update.Invoke(); }

  // Asks for a match.
  void ArenaPk();
  // The server has chosen that player; an empty name means the mirror.
  void Vs(const std::string& name);
  static Opponent MirrorData();
  void PlayerData(const Opponent& vo);
  void Pk(const Opponent& vo);
  void BattleEnd(int /*res*/) {}
  void StartChallenge(const std::string& /*name*/) {}
  void ExitMap();

  // Seconds until the tier reward.
  int64_t RewardTime() const;
  void GetReward();
  static Base_arena GetBasic(int id);
  // Whether a loss in that tier leaves the player in it.
  static bool IsSafeTier(const Base_arena& tier) { return tier.lv < 4; }
  static Base_arena TierAfter(const Base_arena& tier, bool win);

  // The tier.
  int pkLevel = 0;
  // The fights of today, and how many are allowed.
  int pkNum = 0;
  int MaxNum = 0;
  // The arena server is ready.
  bool NetInit = false;
  // The day of the last query.
  int64_t NetTs = 0;
  // The opponent who is being fetched.
  std::string player_name;
  Opponent pvo;
  int pk_state = kIdle;
  // Unix seconds from which the tier reward can be claimed.
  int64_t ts = 0;

  static inline EventType<> event_update;
  static inline EventType<int> event_state;
  static inline EventType<> event_pk_start;

 private:
  void AskForScore();
  bool IsAwaited(const Opponent& vo) const { return vo && vo->nickname == player_name; }
};

class ArenaContler : public BaseContrl<ArenaContler> {
 public:
  void Init() { ArenaMdle::event_pk_start.Add(this, &ArenaContler::CloseView); }
  void OpenView(int index = 0);
  void CloseView();

 private:
  CachedWindow<View> arenaView{"UI/Arena/ArenaView"};
};
