#include "core/view.h"

// A window that is only shown and closed needs no class of its own.
REGISTER_BEHAVIOUR(View);
