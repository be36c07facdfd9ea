/*
 * Opens the slot windows and gives a new game its blank slot records.
 */
#include "equipment/slot_controller.h"

#include "equipment/slots.h"
#include "equipment/views/slot_windows.h"

void ForgeContler::NewGameData() {
  ForgeList records;
  // Starts at 1 because 0 is no slot but EQUIP_TYPE::all.
  for (int type = 1; type <= EquipVo::kSlots; ++type) {
    records.push_back(std::make_shared<ForgeVo>(type, 0, 0));
  }
  ForgeMould::Ist().PutData_FM(std::move(records));
}

void ForgeContler::OpenCrateGwin() { starView.OpenWithSound(); }

void ForgeContler::OpenRefineView() { refineView.OpenWithSound(); }
