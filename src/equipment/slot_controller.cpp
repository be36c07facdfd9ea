#include "equipment/slot_controller.h"

#include "core/sound.h"
#include "equipment/slots.h"
#include "equipment/views/slot_windows.h"

void ForgeContler::NewGameData() {
  ForgeList records;
  for (int type = 1; type <= EquipVo::kSlots; ++type) {
    records.push_back(std::make_shared<ForgeVo>(type, 0, 0));
  }
  ForgeMould::Ist().PutData_FM(std::move(records));
}

void ForgeContler::OpenCrateGwin() {
  starView.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}

void ForgeContler::OpenRefineView() {
  refineView.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}
