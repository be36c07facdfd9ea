/*
 * Queues a fighter's numbers and releases them at least 0.1 s apart, so that several results of
 * one blow do not appear on top of each other. AddHurt fills the queue, and Update creates an
 * HpNum for the front entry, which destroys itself after its lifetime.
 */
#include "battle/views/floating_numbers.h"

#include "core/resources.h"
#include "core/views/digit_row.h"
#include "engine/engine.h"

REGISTER_BEHAVIOUR(HpNum);
REGISTER_BEHAVIOUR(HurtShow);

namespace {

constexpr float kLifetime = 1.2F;
constexpr Vec2 kCriticalScale{1.2F, 1.2F};
constexpr Vec2 kMakeWay{0, 20};

// The digits take the colour of the word in front of them.
Color DigitTint(NumberType kind) {
  switch (kind) {
    case NumberType::Crit: return {255, 220, 60};
    case NumberType::ReAtk: return {255, 130, 120};
    case NumberType::ComAtk: return {255, 165, 225};
    case NumberType::Fs: return {200, 165, 255};
    default: return {};
  }
}

}  // namespace

void HpNum::BindView(Binder& bind) { bind("digits", digits); }

void HpNum::SetShowNum(int64_t value, NumberType kind) {
  if (kind == NumberType::Crit) gameObject().SetScale(kCriticalScale);
  digits->SetNumber(value, kind);
  // Starts at 1 because the first picture is the word, which keeps its own colour.
  for (size_t i = 1; i < digits->picList.size(); ++i) digits->picList[i]->SetTint(DigitTint(kind));
  CallAfter(kLifetime, [this] { gameObject().Destroy(); });
}

void HurtShow::AddHurt(const DemageVo& result) {
  if (demageList.size() < MAX_LEN) demageList.push_back(result);
}

void HurtShow::Update() {
  time -= Engine::FrameTime();
  if (time > 0 || demageList.empty()) return;
  // `time` keeps falling below zero while nothing is queued. Above -0.1, the last number is less
  // than 0.2 s old and is moved by 20 to make way.
  if (time > -PLAY_TIME && container) container->SetPosition(container->Position() + kMakeWay);

  auto& number =
      ResourceManager::Load<HpNum>(ResourceType::Root, "Num/HpNumContainer", gameObject());
  number.SetShowNum(demageList.front().demage, demageList.front().type);
  demageList.pop_front();
  container = &number.gameObject();
  time = PLAY_TIME;
}
