#pragma once

#include "core/view.h"

// Nobody can raid a field, so the page and its one card show only what their template says.
class RevengeView : public View {};
class RevengeItem : public View {};
