// Whom the player fights.
#pragma once

#include <cstdint>
#include <map>

#include "stage/monster.h"

// Whether the hero has beaten a stage boss as strong as the guardian of the next spirit field.
bool CanTakeNextField();

// Takes on the dungeons, the spirit field and other players first, and then climbs the ladder. An
// enemy that has won is left alone for a while, because every death costs gold.
class Fights {
 public:
  Fights();
  ~Fights();

  // Does nothing while a fight that matters is running.
  void PickNext();

  int Defeats() const { return defeats_; }

 private:
  void OnFightOver(bool won);
  bool Dares(MON_TYPE enemy);
  template <class Dungeon>
  bool EnterDungeon();
  bool ChallengeField();

  // Unix seconds.
  std::map<MON_TYPE, int64_t> nextTry_;
  int defeats_ = 0;
};
