#pragma once

#include <string>

#include "engine/node.h"

// Builds assets/templates/<path>.xml under `parent`: binds every field, wakes every active
// behaviour, then enables them. None when there is no such template; a mistake in one is fatal.
Node* LoadTemplate(const std::string& path, Node& parent);
