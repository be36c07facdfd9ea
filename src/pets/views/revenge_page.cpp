/*
 * Registers both classes as behaviours and adds no logic.
 */
#include "pets/views/revenge_page.h"

REGISTER_BEHAVIOUR(RevengeView);
REGISTER_BEHAVIOUR(RevengeItem);
