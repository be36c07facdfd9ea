/*
 * Rebuilds one cell for each stack when the window is enabled or the bag's event arrives, and
 * shows a note when there are none.
 */
#include "items/views/bag_window.h"

#include "items/bag.h"
#include "items/views/goods_cell.h"

REGISTER_BEHAVIOUR(GoodsView);

void GoodsView::BindView(Binder& bind) {
  bind("layout", layout);
  bind("emptyNote", emptyNote_);
}

void GoodsView::OnEnable() {
  WhileShown(GoodsMould::crgEvent_changeList, &GoodsView::Redraw);
  Redraw();
}

void GoodsView::OnDestroy() { cells_.Dispose(); }

void GoodsView::Redraw() {
  const std::vector<GoodsVo>& stacks = GoodsMould::Ist().list;
  // Without this, each redraw would add the stacks again.
  cells_.Clear();
  for (const GoodsVo& stack : stacks) cells_.CreateItem(*layout).SetData(stack);
  emptyNote_->SetActive(stacks.empty());
}
