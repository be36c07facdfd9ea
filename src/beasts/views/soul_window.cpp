/*
 * Registers the soul window's views and marks a slot while Check_UpQua returns 0 for its soul;
 * templates may omit the mark.
 */
#include "beasts/views/soul_window.h"

REGISTER_BEHAVIOUR(XianHunEquipItem);
REGISTER_BEHAVIOUR(HeroDragonView);
REGISTER_BEHAVIOUR(XianHunBagView);
REGISTER_BEHAVIOUR(XianHunView);

void XianHunEquipItem::BindView(Binder& bind) {
  CharmSlot::BindView(bind);
  bind.Optional("upQuaBtn", upQuaBtn);
}

void XianHunEquipItem::ShowProgress() {
  if (upQuaBtn) upQuaBtn->SetActive(vo && vo->Check_UpQua() == 0);
}
