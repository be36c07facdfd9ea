#include "rings/pattern_controller.h"

#include "core/sound.h"
#include "rings/views/pattern_window.h"

void RingContler::OpenRingView() {
  ringView.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}
