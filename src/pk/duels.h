#pragma once

#include <array>
#include <cstdint>

#include "core/json.h"
#include "pk/opponent.h"

// Fights against other players: three opponents at a time, each fought once, for prestige.
class PkMould : public Singleton<PkMould> {
 public:
  static constexpr int MAX_NUM = 3;
  // Seconds between two refreshes.
  static constexpr int PLAY_CD = 1200;
  // The rewarded fights of a day, and how many of those pay double.
  static constexpr int PK_NUM = 15;
  static constexpr int PK_DB_NUM = 5;

  // One of the places on offer.
  struct Slot {
    // Takes a snapshot object, or null for the mirror. One that cannot be read is logged, and the
    // slot stays as it was.
    void Fill(const Json& snapshot) const;
    void Empty() const;

    // Its name in the server's reply and in the save.
    const char* key;
    Opponent& player;
    Json& raw;
  };
  static std::array<Slot, MAX_NUM> Slots();
  // Fills each slot whose key the object has. Null is not the same as absent: it means the mirror.
  static void FillSlots(const Json& object);

  static void Init();
  static void On_Timer();
  static void FlashData_PM();
  static void UpdateData() { crgEvent_DataChange.Invoke(); }

  void Pk(const Opponent& vo);
  void BattleEnd(bool win);
  static void Del(const Opponent& vo);
  void GetReward_PM(bool win) const;
  // The prestige for beating a hero of that level.
  static int LvCre(int level);
  // A weaker copy of the player, who stands in for a missing opponent.
  static Opponent MySelf();

  // Unix seconds of the next refresh, and of the next daily reset.
  static inline int64_t next_cd = 0;
  static inline int64_t pk_num_cd = 0;
  // 1 while a refresh is due.
  static inline int flash_player = 1;
  // The rewarded and the doubled fights left today.
  static inline int today_cre = 0;
  static inline int doubl_cre = 0;
  static inline Opponent player0;
  static inline Opponent player1;
  static inline Opponent player2;
  // What each was built from.
  static inline Json js_p0;
  static inline Json js_p1;
  static inline Json js_p2;
  // The opponent of the running fight.
  Opponent currentPlayer;

  static inline EventType<> crgEvent_DataChange;
};

// The save section "pk". It is read last, since a mirror is made from the hero.
class PkSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();
};
