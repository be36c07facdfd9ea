/*
 * Shows the field's level, rate and store while the window is open. The remaining time is taken
 * from the field once and then counted down locally on timer ticks. A change of the field restarts
 * that count and redraws everything.
 */
#include "pets/views/field_window.h"

#include <fmt/core.h>

#include "core/sound.h"
#include "core/timers.h"
#include "core/views/progress.h"
#include "pets/pet_controller.h"
#include "pets/spirit_field.h"

REGISTER_BEHAVIOUR(FarmView);

void FarmView::BindView(Binder& bind) {
  bind("txt", txt);
  bind("exp", exp);
  bind("OnClick", &FarmView::OnClick);
  bind("OnClickRevenge", &FarmView::OnClickRevenge);
}

void FarmView::OnEnable() {
  WhileShown(TimerModel::Timer(1000).Event_Time, &FarmView::OnTimer);
  WhileShown(FarmMould::crgEvent_DataChange, &FarmView::UpdateView);
  UpdateView();
  OnTimer();
  FarmMould::Ist().IsInit();
}

void FarmView::OnTimer() {
  UpdateTxt();
  // The text is renewed on every tick, the store only when the count reaches a multiple of ten:
  // from 25, first at 20. The count runs on below 0, where the text says the store is full.
  if (--timerCount % 10 == 0) UpdateNum();
}

void FarmView::UpdateView() {
  // SecondsUntilFull counts the growth first, so the countdown starts from an up-to-date store.
  timerCount = FarmMould::Ist().SecondsUntilFull();
  UpdateTxt();
  UpdateNum();
}

void FarmView::UpdateTxt() {
  const FarmMould& field = FarmMould::Ist();
  const std::string outlook =
      timerCount > 0 ? fmt::format("预计满仓时间: {0}", TimerModel::TimeShow(timerCount))
                     : "仓库已满";
  txt->SetText(fmt::format("灵田等级: {0}级\n", field.level) +
               fmt::format("灵草产量: {0}个/小时\n", field.farm->exp) + outlook);
}

void FarmView::UpdateNum() {
  FarmMould& field = FarmMould::Ist();
  exp->SetCount(field.GetCurNum_FM(), field.Max_store());
}

void FarmView::OnClick() {
  FarmMould::Ist().Reward_FM();
  SoundBase::PlaySound(SoundBase::click);
}

void FarmView::OnClickRevenge() { PetContler::Ist().OpenCrateRevengeView(); }
