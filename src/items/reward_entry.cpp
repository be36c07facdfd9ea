/*
 * Describes a reward by its first filled member: equipment, then goods, then pet, else 0 or an
 * empty name.
 */
#include "items/reward_entry.h"

#include "equipment/equipment.h"
#include "pets/pet.h"

int MixVo::Id() const {
  if (evo) return evo->typeid_;
  if (gvo) return gvo->id;
  return pvo ? pvo->body : 0;
}

std::string MixVo::Name() const {
  if (evo) return EquipVo::TypeName(evo->type);
  if (gvo) return gvo->basic->name;
  return pvo ? pvo->name : "";
}
