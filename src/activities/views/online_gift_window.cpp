/*
 * Lists the gifts for time spent online and shows that time above them. The model's update event
 * rebuilds the cells, while the one-second timer changes just the clock text. A click hands the
 * cell's gift back to the model.
 */
#include "activities/views/online_gift_window.h"

#include <fmt/core.h>

#include "activities/online_gifts.h"
#include "core/colors.h"
#include "core/timers.h"
#include "items/views/reward_cell.h"

REGISTER_BEHAVIOUR(OnlineGiftItem);
REGISTER_BEHAVIOUR(OnlineGiftView);

void OnlineGiftItem::BindView(Binder& bind) {
  bind("goods", goods);
  bind("txt", txt);
  bind("num", num);
  bind("btn", btn);
  bind("claimed", claimed_);
  bind("OnClick", &OnlineGiftItem::OnClick);
}

void OnlineGiftItem::SetData(std::shared_ptr<OnlineGiftVo> gift) {
  using State = OnlineGiftVo::State;
  vo = std::move(gift);
  goods->SetData(MixVo::Goods(GEM_ID, vo->basic->gem));
  num->SetText(std::to_string(vo->basic->gem));
  // The table holds seconds: 300 reads as 5 minutes. Whole division drops a part minute.
  txt->SetText(ColorUtil::SetTextStrColor(fmt::format("在线{0}分钟", vo->basic->time / 60),
                                          vo->state != State::kLocked));
  // Compares by order, so a state added after kClaimed would count as claimed too.
  const bool claimed = vo->state >= State::kClaimed;
  btn->SetActive(!claimed);
  btn->SetEnabled(vo->state == State::kClaimable);
  for (Node* mark : claimed_) mark->SetActive(claimed);
}

void OnlineGiftItem::OnClick() { OnlineGiftMould::Ist().RewardGift(vo); }

void OnlineGiftView::BindView(Binder& bind) {
  bind("timeTxt", timeTxt);
  bind("layout", layout);
}

void OnlineGiftView::OnEnable() {
  WhileShown(OnlineGiftMould::crgEvent_update, &OnlineGiftView::ShowGifts);
  WhileShown(TimerModel::Timer(1000).Event_Time, &OnlineGiftView::ShowClock);
  ShowGifts();
  ShowClock();
}

void OnlineGiftView::ShowGifts() {
  // The old cells go first, or each update would add the list once more.
  cellList.Clear();
  for (const auto& gift : OnlineGiftMould::Ist().list) cellList.CreateItem(*layout).SetData(gift);
}

void OnlineGiftView::ShowClock() {
  const int played = OnlineGiftMould::Ist().ontime;
  timeTxt->SetText(fmt::format("在线时间：{0}", TimerModel::TimeShow(played)));
}
