/*
 * Fits the shared charm cell to relics by giving it their art paths and their tip.
 */
#pragma once

#include "charms/views/charm_cell.h"
#include "relics/relic.h"

class PetEquipBagItem : public CharmCell<PetEquipBagItem, PetEquipVo> {
 public:
  static constexpr CharmArt kArt = {.frames = "Goods/color_", .pictures = "PetEquip/"};

  // Nothing reads it.
  int oldColor = 0;

 private:
  void OpenTip() override;
};
