#include "items/bag_controller.h"

#include "core/sound.h"
#include "items/views/bag_window.h"

void BagController::OpenBagView() {
  bagView_.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}
