/*
 * Makes equipment and decides what to do with each piece by the power the hero would have in it.
 * WorkTheForge settles an open offer, makes the next item and settles that too, so no offer is
 * left waiting between calls.
 */
#include "campaign/smithing.h"

#include "equipment/equipment.h"
#include "equipment/views/comparison_panel.h"
#include "equipment/worn_equipment.h"
#include "forge/forge_table.h"
#include "forge/making.h"
#include "hero/hero.h"

namespace {

int PowerWearing(const std::shared_ptr<EquipVo>& item) {
  // Both the list and the hero below are copies, so trying an item on changes nothing in play.
  EquipList items = EquipMould::Ist().list;
  std::erase(items, EquipMould::ItemInSlot(items, item->type));
  items.push_back(item);

  HeroVo hero = *HeroMould::Ist().data;
  // Cleared first, or the items worn now would count twice.
  hero.equipPro = {};
  for (const auto& worn : items) hero.equipPro.AddValue(*worn);
  hero.equipSkill = EquipMould::BestSkills(items);
  hero.Calculate();
  return hero.power;
}

// Sells unseen all but the best tenth or so of what the table makes.
void SetAutoSell() {
  constexpr int kSeenShare = BasePro::M / 10;
  const auto weights = CrateMould::Weights(CrateMould::Ist().CurrentRow());
  size_t bestSold = weights.size() - 1;
  // With the best colours at 2, 5 and 10 percent, the sum goes 2, 7, 17 and stops, so those three
  // are shown and the rest are sold.
  for (int seen = 0; bestSold > 0 && seen < kSeenShare; --bestSold) seen += weights[bestSold];

  if (MakeMould::sell_equip_color != static_cast<int>(bestSold)) {
    MakeMould::SellChange(static_cast<int>(bestSold));
  }
  MakeMould::Ist().isAutoMake = true;
  MakeMould::Ist().isShowMsg = false;
}

}  // namespace

void SettleOffer() {
  EquipContrast& panel = EquipContrast::Ist();
  if (!panel.vo) return;
  if (PowerWearing(panel.vo) > HeroMould::Ist().data->power) panel.OnClickUse();
  // Looked at again because OnClickUse may change the offer. An item that brings no more power
  // goes straight here.
  if (panel.vo) panel.OnClickDel();
}

void WorkTheForge() {
  SettleOffer();
  MakeMould& making = MakeMould::Ist();
  if (making.isMaking || !making.CheckMake()) return;
  if (CrateMould::Ist().lv >= CrateMould::kAutoSellLevel) SetAutoSell();
  making.SetMakeState(making.isAutoMake);
  making.Add_Equip();
  SettleOffer();
}
