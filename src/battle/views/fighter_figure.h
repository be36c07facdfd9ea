#pragma once

#include <array>
#include <string>

#include "battle/fighter.h"
#include "core/view.h"

class HurtShow;
class PetFigure;
class SkillBuffMono;

enum class BATTLE_ACTION { idle, move, attack, skill, die };

// One fighter on the battle screen, with its title, numbers and effects.
class MonsterMono : public View {
 public:
  void SetMonData(const BattleUnit& unit);
  void PlayAction(BATTLE_ACTION action);
  // Shows a blow that this fighter took, or its healing.
  void Hit(const DemageVo& result);
  void Dead();
  // Shows or ends the stun icon.
  void BuffTime(const BattleUnit& unit);

  BATTLE_ACTION curAction = BATTLE_ACTION::idle;

 private:
  void BindView(Binder& bind) override;
  void ShowMonster();
  void ShowOpponent();
  void UpdateIcon(Handle<SkillBuffMono>& icon, const std::string& name, int time);

  Figure* anim = nullptr;
  // Makes the whole figure flinch or step aside.
  Animator* reaction = nullptr;
  HurtShow* hurtShow = nullptr;
  Node* skill = nullptr;
  // The player's hero has no title, and a monster has no pet.
  Text* nameTxt = nullptr;
  PetFigure* pet = nullptr;
  // The fighter as it entered the fight.
  BattleUnit vo;
  std::array<Handle<SkillBuffMono>, 5> buffList;
};
