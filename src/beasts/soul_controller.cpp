/*
 * Opens the beast soul window, with its sound, on request.
 */
#include "beasts/soul_controller.h"

#include "beasts/views/soul_window.h"

void XianHunContler::OpenCrateGwin() { window_.OpenWithSound(); }
