/*
 * Draws the bag as a fixed grid and shows the details of one selected cell. Opening the window
 * subscribes Redraw to both bag events, so fielding or releasing a pet refreshes the grid without
 * a call from the buttons. Redraw rebuilds the cells, selects the first pet and pads the rest with
 * empty cells.
 */
#include "pets/views/pet_bag_window.h"

#include "core/messages.h"
#include "core/sound.h"
#include "pets/pet_bag.h"
#include "pets/views/aptitude_text.h"
#include "pets/views/pet_figure.h"
#include "pets/views/release_question.h"

REGISTER_BEHAVIOUR(PetBagView);

void PetBagView::BindView(Binder& bind) {
  bind("zzTxt", zzTxt);
  bind("nameTxt", nameTxt);
  bind("specialTxt", specialTxt);
  bind("figure", figure);
  bind("layout", layout);
  bind("details", details);
  bind("emptyHint", emptyHint);
  bind("OnClick_Sort", &PetBagView::OnClick_Sort);
  bind("OnClick_fight", &PetBagView::OnClick_fight);
  bind("OnClick_sell", &PetBagView::OnClick_sell);
}

void PetBagView::OnEnable() {
  WhileShown(PetBagMould::crgEvent_changeList, &PetBagView::Redraw);
  WhileShown(PetBagMould::crgEvent_DataChange, &PetBagView::Redraw);
  Redraw();
}

void PetBagView::Redraw() {
  cellList.Clear();
  // The selection is cleared before cells are filled again, or a reused cell would still look
  // selected.
  if (currentItem) currentItem->SetSelected(false);
  currentItem = nullptr;

  int cells = 0;
  for (const auto& pet : PetBagMould::Ist().list) {
    // Pets beyond the 15th stay in the list but get no cell.
    if (cells == PetBagMould::MaxNum) break;
    if (pet->pos == PET_POS::none) continue;
    PetItem& cell = AddCell(pet);
    // The count is compared before it rises, so just the first pet drawn is selected.
    if (cells++ == 0) Select(cell);
  }
  // With 4 pets, 11 empty cells follow.
  for (; cells < PetBagMould::MaxNum; ++cells) AddCell(nullptr);

  details->SetActive(currentItem != nullptr);
  emptyHint->SetActive(currentItem == nullptr);
  if (!currentItem) figure->SetFigure(0);
}

PetItem& PetBagView::AddCell(std::shared_ptr<PetBagVo> pet) {
  PetItem& cell = cellList.CreateItem(*layout);
  cell.SetData(std::move(pet));
  // A reused cell already has its listener, and a second one would run Select twice for each
  // click.
  if (cell.Event_OnClick.Count() == 0) cell.Event_OnClick.Add(this, &PetBagView::Select);
  return cell;
}

void PetBagView::Select(PetItem& cell) {
  // Empty cells cannot be selected, and the selected one is not drawn again.
  if (!cell.GetData() || &cell == currentItem) return;
  if (currentItem) currentItem->SetSelected(false);
  currentItem = &cell;
  cell.SetSelected(true);
  const PetBagVo& pet = *cell.GetData();
  figure->SetFigure(pet.body);
  zzTxt->SetText(ColoredAptitude(pet));
  nameTxt->SetText(ColoredName(pet));
  specialTxt->SetText(PetBagMould::GetSpecialStr(pet));
}

void PetBagView::OnClick_fight() {
  if (!currentItem) return;
  // The bag's event redraws this window, so the selection moves to the first pet.
  PetBagMould::Ist().FightPet(currentItem->GetData());
  SoundBase::PlaySound(SoundBase::click);
}

void PetBagView::OnClick_sell() {
  if (!currentItem) return;
  // SellPet_PB refuses a fielded pet too, but without a message.
  if (currentItem->GetData()->pos == PET_POS::use) return MessageModel::Show("出战宠物无法放生！");
  AskToRelease(currentItem->GetData());
}
