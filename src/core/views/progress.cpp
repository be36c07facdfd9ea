/*
 * Moves a fill bar at once or as a slide timed by the real clock. A change records its goal, a
 * delayed step starts the slide, and each update moves the main fill until the time is up.
 */
#include "core/views/progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

REGISTER_BEHAVIOUR(Progress);

void Progress::BindView(Binder& bind) {
  bind("mask", mask);
  bind.Optional("topMask", topMask);
  bind.Optional("text", text);
  bind.Option("speed", speed);
}

void Progress::SetBar(float value) {
  // Not-a-number becomes empty and anything above 1 becomes full.
  curValue = std::isnan(value) ? 0 : std::min(value, 1.0F);
  mask->SetFillAmount(curValue);
  if (topMask) topMask->SetFillAmount(curValue);
  isChange = false;
}

void Progress::SetCount(int64_t count, int64_t total) {
  SetBar(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0);
  SetText(fmt::format("{0}/{1}", count, total));
}

void Progress::SetChange(float startValue, float endValue) {
  curValue = startValue < 0 ? mask->FillAmount() : startValue;
  DesValue = endValue;
  isAdd = curValue < DesValue;
  if (!topMask) return DelayChange();
  topMask->SetFillAmount(endValue);
  // A change made during the wait schedules no second call: the pending one reads the newest
  // values.
  if (!HasDelayedCall()) CallAfter(0.5F, [this] { DelayChange(); });
}

void Progress::DelayChange() {
  basicValue = curValue;
  startTime = Engine::RealTime();
  // At speed 2, going from 0.2 to 0.7 takes one second.
  targetTime = startTime + std::abs(DesValue - curValue) * speed;
  isChange = true;
}

void Progress::SetText(std::string caption) {
  if (text) text->SetText(std::move(caption));
}

void Progress::Update() {
  if (!isChange) return;
  const double now = Engine::RealTime();
  if (now <= targetTime && speed > 0) {
    const float moved = static_cast<float>(now - startTime) / speed;
    curValue = isAdd ? basicValue + moved : basicValue - moved;
    mask->SetFillAmount(curValue);
    return;
  }
  // While a delayed start is pending, the goal already belongs to that next slide, so the fill
  // must not jump to it.
  if (!HasDelayedCall()) mask->SetFillAmount(DesValue);
  isChange = false;
}
