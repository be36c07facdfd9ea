#include "core/views/power_notice.h"

#include <algorithm>

#include "core/views/digit_row.h"
#include "engine/engine.h"
#include "engine/numbers.h"

REGISTER_BEHAVIOUR(PowerChange);

void PowerChange::BindView(Binder& bind) {
  bind("numPic", numPic);
  bind("addNum", addNum);
  bind("addObj", addObj);
}

void PowerChange::Start() {
  MessageModel::Event_PowerChange.Add(this, &PowerChange::Change);
  SetActive(false);
}

void PowerChange::Change(PowerChangeVo vo) {
  if (vo.oldPower >= vo.newPower) return;
  CancelDelayedCalls();
  SetActive(true);
  curPower = SafeSub(vo.oldPower, speed);
  targetPower = vo.newPower;
  speed = SafeSub(targetPower, curPower);
  numPic->SetNumber(curPower, NumberType::Power);
  addNum->SetNumber(speed, NumberType::Green);
  addObj->SetActive(false);
}

void PowerChange::Update() {
  if (curPower >= targetPower) return;
  const int step = Saturate<int>(Engine::FrameTime() * static_cast<float>(speed)) + 1;
  curPower = std::min(SafeAdd(curPower, step), targetPower);
  numPic->SetNumber(curPower, NumberType::Power);
  if (curPower < targetPower) return;

  speed = 0;
  CallAfter(1.5F, [this] { SetActive(false); });
  Node& digits = numPic->gameObject();
  addObj->SetPosition({digits.Position().x + digits.Size().x, 24});
  addObj->SetActive(true);
}
