/*
 * Registers the relic's bag cell and opens its tip on request.
 */
#include "relics/views/relic_cell.h"

#include "relics/views/relic_tip.h"

REGISTER_BEHAVIOUR(PetEquipBagItem);

void PetEquipBagItem::OpenTip() { PetEquipTip::Show(vo, menuType); }
