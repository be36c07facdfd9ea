/*
 * Declares a view that fills a layout node with cells and keeps a note for the empty bag.
 */
#pragma once

#include "core/cell_list.h"

class GoodsItem;

// Lists the stacks in the bag.
class GoodsView : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override;
  void Redraw();

  Node* layout = nullptr;
  Node* emptyNote_ = nullptr;
  CellList<GoodsItem> cells_{"UI/Goods/GoodsItem"};
};
