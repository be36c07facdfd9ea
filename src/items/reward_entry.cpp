#include "items/reward_entry.h"

#include "equipment/equipment.h"

int MixVo::Id() const {
  if (evo) return evo->typeid_;
  if (gvo) return gvo->id;
  return 0;
}

std::string MixVo::Name() const {
  if (evo) return EquipVo::TypeName(evo->type);
  if (gvo) return gvo->basic->name;
  return {};
}
