/*
 * Shows what the next field level would bring and starts the fight for it. Opening the window
 * reads the field once, sets the price or the top-level text, and fills three lines that compare
 * the current row with the next. A click checks the gold, enters the fight and closes the window.
 */
#include "pets/views/field_challenge_window.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/messages.h"
#include "core/sound.h"
#include "pets/spirit_field.h"

REGISTER_BEHAVIOUR(FarmDunView);

void FarmDunView::BindView(Binder& bind) {
  bind("txt", txt);
  bind("btn", btn);
  bind("levelTxt", levelTxt);
  bind("rateTxt", rateTxt);
  bind("storeTxt", storeTxt);
  bind("OnClick", &FarmDunView::OnClick);
}

void FarmDunView::OnEnable() {
  const FarmMould& field = FarmMould::Ist();
  const bool atTop = field.CheckMaxLv();
  btn->SetEnabled(!atTop);
  txt->SetText(atTop ? "已经挑战到最高了" : fmt::format("消耗金币：{0}", field.farm->gold));
  ShowGains();
}

void FarmDunView::ShowGains() {
  const FarmMould& field = FarmMould::Ist();
  const Base_farm* next = field.NextRow();
  const auto change = [&](int Base_farm::*value) {
    std::string text = std::to_string(field.farm->*value);
    // At the top level there is no next row and the current value stands alone. Otherwise 100 and
    // 150 become "100 → 150", with the second part in green.
    if (!next) return text;
    return text +
           ColorUtil::SetTextStrColor(fmt::format(" → {0}", next->*value), COLOR_TYPE::green);
  };
  levelTxt->SetText(change(&Base_farm::level));
  rateTxt->SetText(change(&Base_farm::exp));
  storeTxt->SetText(change(&Base_farm::lim));
}

void FarmDunView::OnClick() {
  // Too little gold leaves the window open and plays no click sound.
  if (!FarmMould::Ist().CanPayChallenge()) return MessageModel::Show("金币不足!");
  FarmMould::Ist().IntoDungeon_FM();
  CloseView();
  SoundBase::PlaySound(SoundBase::click);
}
