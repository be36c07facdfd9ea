#pragma once

#include <memory>
#include <string>

#include "battle/fighter.h"
#include "core/event.h"
#include "core/singleton.h"

class OtherPlayerVo;
class Timer;
struct HeroVo;

enum class BATTLE_STATE { play, stop };

// The rules of a fight between the hero and one enemy. The battle screen keeps its time.
class BattleMould : public Singleton<BattleMould> {
 public:
  BattleMould();

  // Replaces whatever fight is running.
  void Battle_Init(const MonVo& enemy);
  void Battle_Init(const OtherPlayerVo& opponent, MON_TYPE pktype);
  void StartAttack() { state = BATTLE_STATE::play; }
  // One strike of `a` on `d`. Once the fight is decided it does nothing.
  DemageVo Attack(BattleUnit& a, BattleUnit& d) const;
  // Decides the fight when a fighter has no health left.
  void Turn_End();
  void Battle_End(bool win);
  void HeroRelive();
  bool IsDecided() const { return decided_; }

  BattleUnit hero;
  BattleUnit monster;
  BATTLE_STATE state = BATTLE_STATE::stop;

  // A new player is choosing the figure, and the fight waits.
  static inline bool selectHero = false;
  // Whether the hero strikes first.
  static inline EventType<bool> crgEvent_battle_start;
  // Whether the hero won.
  static inline EventType<bool> crgEvent_battle_over;

 private:
  static BattleUnit CreateUnit(const HeroVo& vo, const std::string& nickname);
  static BattleUnit CreateUnit(const MonVo& vo);
  static BattleUnit CreateUnit(const OtherPlayerVo& vo, MON_TYPE pktype);
  void OpenFight(BattleUnit enemy);

  // The pause before the fight starts.
  std::shared_ptr<Timer> monTimer;
  // A fight has one outcome, though a counter-attack may still be on its way.
  bool decided_ = true;
};
