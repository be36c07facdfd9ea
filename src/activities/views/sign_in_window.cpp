/*
 * Draws the sign-in cards and creates one for each day when the window starts.
 */
#include "activities/views/sign_in_window.h"

#include "items/views/goods_cell.h"

REGISTER_BEHAVIOUR(SignItem);
REGISTER_BEHAVIOUR(SignView);

void SignItem::BindView(Binder& bind) {
  DayCell::BindView(bind);
  bind("goods", goods);
}

void SignItem::ShowGift() {
  const std::optional<GoodsVo> gift = SignModl::GoodsOf(day);
  // A day without a gift passes an empty optional on and leaves the caption blank.
  goods->SetData(gift);
  caption_->SetText(gift ? std::to_string(gift->num) : "");
}

void SignView::BindView(Binder& bind) {
  DailyGiftWindow::BindView(bind);
  bind("layout", layout);
}

void SignView::Start() {
  for (int day = 0; day < SignModl::DAYS; ++day) cellList.CreateItem(*layout).SetData(day);
}
