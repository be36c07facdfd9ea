#pragma once

#include "activities/seven_day_gift.h"
#include "activities/views/daily_gift_window.h"

class MixItem;

class SevenDayGiftItem : public DayCell<SevenDayGiftMould> {
 private:
  void BindView(Binder& bind) override;
  void ShowGift() override;

  MixItem* goods = nullptr;
};

// Its template holds the seven cells, each with its day.
class SevenDayGiftView : public DailyGiftWindow<SevenDayGiftMould> {};
