#pragma once

#include <cstdint>
#include <string>

#include "core/attribute_block.h"
#include "core/number_type.h"
#include "equipment/skills.h"
#include "stage/monster.h"

enum class UNIT_KIND { hero = 1, monster = 2, player = 3 };

// One side of a fight. Its attributes are copied at the start and stay as they are.
struct BattleUnit : BasePro {
  void BuffTurnEnd() {
    if (yun >= 1) --yun;
    if (fan >= 1) --fan;
  }

  UNIT_KIND kind = UNIT_KIND::monster;
  MON_TYPE type = MON_TYPE::ordinary;
  // A hero's body, or a monster's icon.
  int icon = 0;
  std::string name;
  int level = 0;
  int64_t hp = 0;
  // Turns for which it is stunned.
  int yun = 0;
  // Turns within which its next strike is a counter-attack.
  int fan = 0;
  // 1 when its next hit is a combo hit.
  int liang = 0;
  EquipSkillVo equipSkill;
  // It has healed itself, which works once a fight.
  bool isRecoverHp = false;
  // The body of another player's pet.
  int pet_id = 0;
};

// What one strike did.
struct DemageVo {
  int64_t demage = 0;
  NumberType type = NumberType::Miss;
  // 1 when it stunned, when the defender will counter, and when the attacker strikes again.
  int yun = 0;
  int fj = 0;
  int lj = 0;
  // What the defender healed, and what its thorns gave back.
  int64_t hx_value = 0;
  int64_t fs_value = 0;
};
