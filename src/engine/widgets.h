// The kinds of node that templates are made of.
#pragma once

#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/figure.h"
#include "engine/image.h"
#include "engine/text.h"
