/*
 * Fits the shared charm tip to relics: one class writes the panel's text, the other names the
 * template and the inventory.
 */
#pragma once

#include "charms/views/charm_tip.h"
#include "relics/relic.h"

class PetEquipSubTip : public CharmSubTip<PetEquipVo> {
 public:
  PetEquipSubTip();

  // Nothing uses these.
  Text* priceText = nullptr;
  Node* starMask = nullptr;

 private:
  void Fill() override;
};

class PetEquipTip : public CharmTip<PetEquipTip, PetEquipMould> {
 public:
  static constexpr const char* kTemplate = "UI/Tip/PetEquipTip";
};
