#pragma once

#include "beasts/soul.h"
#include "charms/charm_save.h"

using XianHunSve = CharmSave<XianHunMould>;
