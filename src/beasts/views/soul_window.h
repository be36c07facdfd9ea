#pragma once

#include "beasts/views/soul_cell.h"
#include "charms/views/charm_bag.h"
#include "charms/views/charm_slots.h"

class XianHunEquipItem : public CharmSlot<XianHunItem, XianHunMould> {
 private:
  void BindView(Binder& bind) override;
  void Start() override { item->menuType = kCharmWithActions; }
  void ShowProgress() override;

  // Says that the worn soul can gain a star.
  Node* upQuaBtn = nullptr;
};

class HeroDragonView : public CharmBoard<XianHunEquipItem> {};

class XianHunBagView : public CharmBag<XianHunItem, XianHunMould> {
 public:
  XianHunBagView() : CharmBag("UI/XianHun/XianHunItem", "神兽丹：{0}") {}
};

// Only holds the slots and the bag.
class XianHunView : public View {};
