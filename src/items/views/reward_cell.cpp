/*
 * Shows a reward by passing its filled member to the matching cell and switching the other cells
 * off. The members are offered in a fixed order and the first filled one wins.
 */
#include "items/views/reward_cell.h"

#include "beasts/views/soul_cell.h"
#include "equipment/views/equipment_cell.h"
#include "items/views/goods_cell.h"
#include "pets/views/pet_cell.h"
#include "relics/views/relic_cell.h"

REGISTER_BEHAVIOUR(MixItem);

void MixItem::BindView(Binder& bind) {
  bind("equip", equip);
  bind("goods", goods);
  bind("pet", pet);
  bind("xianhun", xianhun);
  bind("petEquip", petEquip);
  bind("name", name_);
  bind.Option("showName", showName);
}

void MixItem::SetData(std::optional<MixVo> reward) {
  vo = std::move(reward);
  SetActive(vo.has_value());
  if (!vo) return;

  bool taken = false;
  const auto offer = [&taken](auto* cell, const auto& content) {
    // A null pointer or an empty optional counts as no content, and its cell is hidden without new
    // data.
    const bool shown = content && !taken;
    if (shown) cell->SetData(content);
    cell->SetActive(shown);
    taken = taken || shown;
  };
  offer(equip, vo->evo);
  offer(goods, vo->gvo);
  offer(pet, vo->pvo);
  offer(xianhun, vo->dvo);
  offer(petEquip, vo->pevo);
  if (!taken) {
    // A reward with no member filled still shows an empty goods frame. The offer above switched
    // that cell off, so it is switched on again here.
    goods->SetData(std::nullopt);
    goods->SetActive(true);
  }

  // The other cells carry their names themselves.
  name_->SetActive(showName && (vo->evo || vo->gvo));
  name_->SetText(vo->Name());
}
