// What the windows of the sign-in and of the seven-day gift share.
#pragma once

#include <fmt/core.h>

#include "core/cell_list.h"
#include "core/colors.h"
#include "core/sound.h"

// One day's card.
template <class Gift>
class DayCell : public ICellList {
 public:
  void SetData(int index) {
    // Stored before Redraw, which looks up the gift and its state by this day.
    day = index;
    Redraw();
  }

 protected:
  virtual void ShowGift() = 0;

  void BindView(Binder& bind) override {
    bind("txt", txt);
    bind("recevied", recevied);
    bind("today", today_);
    bind("caption", caption_);
    // Lets a template give the day to a cell that is placed in it, without a call to SetData.
    bind.Option("day", day);
  }

  int day = 0;
  // The line below the gift.
  Text* caption_ = nullptr;

 private:
  void OnEnable() override {
    WhileShown(Gift::crgEvent_update, &DayCell::Redraw);
    Redraw();
  }

  void Redraw() {
    ShowGift();
    recevied->SetActive(Gift::IsTaken(day));
    today_->SetActive(day == Gift::day);
    // Days count from 0, so day 0 reads 第1天. The flag for the colour is true up to and including
    // the current day.
    txt->SetText(ColorUtil::SetTextStrColor(fmt::format("第{0}天", day + 1), day <= Gift::day));
  }

  Text* txt = nullptr;
  Node* recevied = nullptr;
  Node* today_ = nullptr;
};

// A window whose one button takes today's gift. Gift supplies CheckIn, CanClaim and the update
// event as static members, and the event redraws the button after a claim.
template <class Gift>
class DailyGiftWindow : public View {
 public:
  void OnClick() {
    SoundBase::PlaySound(SoundBase::click);
    Gift::CheckIn();
  }

 protected:
  void BindView(Binder& bind) override {
    bind("btn1", btn1);
    bind("OnClick", &DailyGiftWindow::OnClick);
  }

 private:
  void OnEnable() override {
    WhileShown(Gift::crgEvent_update, &DailyGiftWindow::Redraw);
    Redraw();
  }

  void Redraw() { btn1->SetEnabled(Gift::CanClaim()); }

  Button* btn1 = nullptr;
};
