#pragma once

#include "charms/charm_save.h"
#include "relics/relic.h"

using PetEquipSve = CharmSave<PetEquipMould>;
