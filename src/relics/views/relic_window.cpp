/*
 * Adds to the shared charm board a button that opens the travel window, and to the shared bag a
 * test button that is hidden at the start.
 */
#include "relics/views/relic_window.h"

#include "activities/trip_controllers.h"

REGISTER_BEHAVIOUR(PetEquipView);
REGISTER_BEHAVIOUR(PetEquipBagView);

void PetEquipView::OnClickOpenTraval() { TravelContler::Ist().OpenGview(); }

void PetEquipView::BindView(Binder& bind) {
  CharmBoard::BindView(bind);
  bind("OnClickOpenTraval", &PetEquipView::OnClickOpenTraval);
}

void PetEquipBagView::BindView(Binder& bind) {
  CharmBag::BindView(bind);
  bind.Optional("testBtn", testBtn);
}

void PetEquipBagView::Start() {
  // Null when the template has no such node, as the binding is optional.
  if (testBtn) testBtn->SetActive(false);
}
