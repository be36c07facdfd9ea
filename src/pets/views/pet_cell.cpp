/*
 * Draws one bag cell, either a pet with its tier background, portrait and fielded flag or an empty
 * slot. A click is passed on to the owner of the cell, which decides about the selection.
 */
#include "pets/views/pet_cell.h"

#include "core/sound.h"
#include "pets/views/aptitude_text.h"

REGISTER_BEHAVIOUR(PetItem);

void PetItem::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("icon", icon);
  bind("colorBg", colorBg);
  bind("flag", flag);
  bind("selection", selection);
  bind("OnClick", &PetItem::OnClick);
}

void PetItem::SetData(std::shared_ptr<PetBagVo> pet) {
  vo = std::move(pet);
  flag->SetActive(vo && vo->pos == PET_POS::use);
  nameTxt->SetActive(vo != nullptr);
  // A cell may have shown a pet before, so an empty one has to clear its text and both sprites.
  if (!vo) {
    nameTxt->SetText("");
    colorBg->SetSprite("Goods/0");
    icon->SetSprite("Goods/0");
    return;
  }
  nameTxt->SetText(ColoredName(*vo));
  colorBg->SetSprite("Goods/color_" + std::to_string(static_cast<int>(vo->GetZZColor())));
  // A mail can carry a species that has no portrait; its figure is that of species 1 too.
  const std::string head = "Pet/Head/" + std::to_string(vo->body);
  icon->SetSprite(SpriteExists(head) ? head : "Pet/Head/1");
}

void PetItem::SetHide(bool hide) {
  // A hidden cell lets go of its pet, so it does not keep a released one alive.
  if (hide) vo = nullptr;
  ICellList::SetHide(hide);
}

void PetItem::OnClick() {
  Event_OnClick.Invoke(*this);
  SoundBase::PlaySound(SoundBase::petClick);
}
