/*
 * Makes items with fixed rolls and hands them to the worn equipment, returning the item so that
 * the calls can be nested.
 */
#pragma once

#include <memory>

#include "equipment/worn_equipment.h"

// An item whose four rolls are all `roll`.
inline std::shared_ptr<EquipVo> MakeItem(int type, int quality = 0, int level = 1, float roll = 0) {
  auto item = std::make_shared<EquipVo>();
  item->mhp_rnd = item->atk_rnd = item->def_rnd = item->spe_rnd = roll;
  // Type 3 gets 301 here.
  item->Config(type, type * 100 + 1, quality, level);
  return item;
}

inline std::shared_ptr<EquipVo> Wear(std::shared_ptr<EquipVo> item) {
  EquipMould::Ist().Change_Data_EM(item);
  return item;
}
