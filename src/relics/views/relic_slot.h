#pragma once

#include "charms/views/charm_slots.h"
#include "relics/views/relic_cell.h"

// A worn relic with its level: the template UI/PetEquip/PetEquipItem, given a `type`.
class PetEquipItem : public CharmSlot<PetEquipBagItem, PetEquipMould> {
 public:
  // Emptied when the slot is hidden.
  EventType<PetEquipItem&> Event_OnClick;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnDisable() override { Event_OnClick.Clear(); }
  void ShowProgress() override;

  Text* levelTxt = nullptr;
};
