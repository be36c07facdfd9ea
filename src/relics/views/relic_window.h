#pragma once

#include "charms/views/charm_bag.h"
#include "relics/views/relic_slot.h"

class PetEquipView : public CharmBoard<PetEquipItem> {
 public:
  static void OnClickOpenTraval();

 private:
  void BindView(Binder& bind) override;
};

class PetEquipBagView : public CharmBag<PetEquipBagItem, PetEquipMould> {
 public:
  PetEquipBagView() : CharmBag("UI/PetEquip/PetEquipBagItem", "圣物精华：{0}") {}

 private:
  void BindView(Binder& bind) override;
  void Start() override;

  // Players never see it, so the template may leave it out.
  Node* testBtn = nullptr;
};
