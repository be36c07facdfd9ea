#include "equipment/slot_controller.h"

#include "equipment/slots.h"

void ForgeContler::NewGameData() {
  ForgeList records;
  for (int type = 1; type <= EquipVo::kSlots; ++type) {
    records.push_back(std::make_shared<ForgeVo>(type, 0, 0));
  }
  ForgeMould::Ist().PutData_FM(std::move(records));
}
