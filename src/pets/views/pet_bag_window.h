#pragma once

#include "core/cell_list.h"
#include "pets/views/pet_cell.h"

class PetFigure;

// The pet bag: select a pet, then field or release it.
class PetBagView : public View {
 public:
  void OnClick_Sort() { Redraw(); }
  void OnClick_fight();
  void OnClick_sell();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override { cellList.Dispose(); }
  void Redraw();
  PetItem& AddCell(std::shared_ptr<PetBagVo> pet);
  void Select(PetItem& cell);

  Text* zzTxt = nullptr;
  Text* nameTxt = nullptr;
  Text* specialTxt = nullptr;
  PetFigure* figure = nullptr;
  Node* layout = nullptr;
  // One of these shows: the selected pet, or where to get a first one.
  Node* details = nullptr;
  Node* emptyHint = nullptr;
  CellList<PetItem> cellList{"UI/Pet/PetItem"};
  PetItem* currentItem = nullptr;
};
