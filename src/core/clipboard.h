/*
 * Puts text on the system clipboard through Ports::system, which must be set beforehand.
 */
#pragma once

#include <string>

#include "engine/ports.h"

class ClipboardHelper {
 public:
  static void CopyToClipboard(const std::string& input) { Ports::system->SetClipboard(input); }
};
