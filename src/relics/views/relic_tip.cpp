/*
 * Fills the shared charm tip with a relic's stats, followed by its reward bonus step by step.
 */
#include "relics/views/relic_tip.h"

#include "relics/views/relic_cell.h"

REGISTER_BEHAVIOUR(PetEquipSubTip);
REGISTER_BEHAVIOUR(PetEquipTip);

PetEquipSubTip::PetEquipSubTip()
    : CharmSubTip({.art = PetEquipBagItem::kArt,
                   .width = 480,
                   .goodsId = PetEquipMould::GOOD_ID,
                   .levelMark = " Lv.",
                   .yieldText = "\n    圣物精华x{0}",
                   .amountText = "圣物精华x{0}"}) {}

void PetEquipSubTip::Fill() {
  std::string attributes = vo->GetAttrString(kIndent, COLOR_TYPE::green, COLOR_TYPE::green) + "\n";
  // Quality 1 has no bonus, so the steps start at 2. A Color() of 3 shows steps 2 and 3 as active
  // and the later ones in gray.
  for (int step = 2; step <= Charm::kTopQuality; ++step) {
    attributes += vo->GetSpString({}, vo->Color() >= step);
  }
  Describe(*vo, attributes, {});
}
