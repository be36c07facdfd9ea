/*
 * Draws one day's gift in the seven-day window: the reward goes to the cell, and its name, or 圣物
 * for a relic, to the caption.
 */
#include "activities/views/seven_day_window.h"

#include "items/views/reward_cell.h"

REGISTER_BEHAVIOUR(SevenDayGiftItem);
REGISTER_BEHAVIOUR(SevenDayGiftView);

void SevenDayGiftItem::BindView(Binder& bind) {
  DayCell::BindView(bind);
  bind("goods", goods);
}

void SevenDayGiftItem::ShowGift() {
  const MixVo gift = SevenDayGiftMould::ShowReward(day);
  goods->SetData(gift);
  // A relic's cell already carries its name.
  caption_->SetText(gift.pevo ? "圣物" : gift.Name());
}
