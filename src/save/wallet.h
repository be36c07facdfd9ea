#pragma once

#include <cstdint>

#include "core/counters.h"
#include "core/event.h"
#include "core/singleton.h"

enum class PLATFORM { MAIN_STORE, ALT_STORE };

enum class GameState {
  kLogin = 0,
  // Also where a save that was refused leaves the game.
  kReading = 1,
  kReadFailed = 2,
  kPlaying = 3,
  // A downloaded save is in place; nothing is saved until the restart.
  kAwaitingRestart = 4,
};

// The wallet, and the few global values of a game in progress.
class GameMould : public Singleton<GameMould> {
 public:
  static constexpr int64_t MAX_GOLD = 10'000'000'000;
  // Of iron, and of war-pattern crystals too.
  static constexpr int MAX_STONE = 100'000'000;
  static constexpr int NAME_GEM = 1000;
  // Seconds between two renames.
  static constexpr int NAME_TIME = 259'200;
  static constexpr int RESET_GEM = 100;

  void Init();
  void OnTimer();
  void UpdateData() { crgEvent_update.Invoke(); }
  // On this save, earlier runs included.
  static double SecondsPlayed();

  void Add_Gold(int n) { Gain<int64_t>(gold, n, MAX_GOLD); }
  void AddGem(int n) { Gain(gem, n); }
  void AddTaskGem(int n);
  void Add_Stone(int n) { Gain(stone, n, MAX_STONE); }
  void Add_Piece(int64_t n) { Gain<int64_t>(piece, n, MAX_STONE); }
  void Add_PetExp(int n) { Gain(candy, n); }
  void AddDan(int n) { Gain(dan, n); }
  void AddCredit(int n) { Gain(credit, n); }
  // Only counts: the gems themselves arrive as goods.
  static void add_maill_gem(int n) { mail_gem = SafeAdd(mail_gem, n); }

  // A cost that is negative or not covered takes nothing and returns false.
  bool CostGold(int64_t n) { return Pay(gold, n); }
  bool Cost_Gem(int n) { return Pay(gem, n, &cost_gem); }
  bool Cost_Stone(int n) { return Pay(stone, n); }
  bool CostPiece(int64_t n) { return Pay(piece, n); }
  bool CostPetExp(int n) { return Pay(candy, n); }
  bool CostDan(int n) { return Pay(dan, n); }
  bool CostCredit(int n) { return Pay(credit, n); }
  // Pays in the currency with that goods id: 1 gems, 2 gold, 5 iron.
  bool CostCC(int type, int n);

  Num64 gold;
  Num32 gem;
  // Iron.
  Num32 stone;
  // War-pattern crystals.
  Num64 piece;
  // Spirit herbs.
  Num32 candy;
  // Advancement pills.
  Num32 dan;
  // Prestige.
  Num32 credit;

  static inline PLATFORM platform = PLATFORM::MAIN_STORE;
  static inline EventType<> crgEvent_update;
  static inline GameState gameState = GameState::kLogin;
  // The game time at which play began, counting earlier runs. A double, because a float of months
  // no longer holds single seconds.
  static inline double startTime = 0;
  static inline int64_t regtime = 0;
  // `regtime` plus the seconds played.
  static inline int64_t lastTime = 0;
  // Player-data uploads sent.
  static inline int updataIndex = 0;
  // The version that created this game.
  static inline int iver = 0;
  static inline int task_gem = 0;
  static inline int cost_gem = 0;
  static inline int adv_num = 0;
  static inline int mail_gem = 0;
  static inline int rep_gem = 0;

 private:
  template <class T>
  void Gain(Counter<T>& balance, T n, T cap = std::numeric_limits<T>::max()) {
    balance.AddNum(n);
    if (balance.Num() > cap) balance.SetNum(cap);
    UpdateData();
  }

  template <class T>
  bool Pay(Counter<T>& balance, T n, T* spent = nullptr) {
    if (n < 0 || balance.Num() < n) return false;
    balance.DecNum(n);
    if (spent) *spent = SafeAdd(*spent, n);
    UpdateData();
    return true;
  }
};
