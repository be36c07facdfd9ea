/*
 * Adds a level line to the shared charm slot, and passes a click on its inner cell on as a click
 * on the slot.
 */
#include "relics/views/relic_slot.h"

#include <fmt/core.h>

REGISTER_BEHAVIOUR(PetEquipItem);

void PetEquipItem::BindView(Binder& bind) {
  CharmSlot::BindView(bind);
  bind("levelTxt", levelTxt);
}

void PetEquipItem::Awake() {
  CharmSlot::Awake();
  item->Event_OnClick.Add([this](PetEquipBagItem& /*cell*/) { Event_OnClick.Invoke(*this); });
}

void PetEquipItem::ShowProgress() {
  levelTxt->SetText(vo ? fmt::format("Lv.{0}", vo->level) : "未获得");
}
