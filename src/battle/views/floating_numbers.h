#pragma once

#include <cstdint>
#include <deque>

#include "battle/fighter.h"
#include "core/view.h"

class NumContainer;

// One number that floats up and fades.
class HpNum : public View {
 public:
  void SetShowNum(int64_t value, NumberType kind);

 private:
  void BindView(Binder& bind) override;

  NumContainer* digits = nullptr;
};

// Lets a fighter's numbers out one after another.
class HurtShow : public View {
 public:
  static constexpr size_t MAX_LEN = 30;
  // Seconds between two numbers.
  static constexpr float PLAY_TIME = 0.1F;

  // Dropped when the queue is full.
  void AddHurt(const DemageVo& result);

 private:
  void Update() override;

  std::deque<DemageVo> demageList;
  // Seconds until the next number may appear.
  float time = -PLAY_TIME;
  // The last number shown.
  Handle<Node> container;
};
