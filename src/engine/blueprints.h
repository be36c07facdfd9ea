#pragma once

#include <string>

#include "engine/element.h"

// The template with its includes, components, styles and labels written out, so that only the kinds
// of node remain. Each is read once. None when there is no such template.
const Element* FindBlueprint(const std::string& path);
