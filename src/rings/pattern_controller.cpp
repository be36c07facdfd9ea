/*
 * Opens the war pattern window, with its sound.
 */
#include "rings/pattern_controller.h"

#include "rings/views/pattern_window.h"

void RingContler::OpenRingView() { ringView.OpenWithSound(); }
