#pragma once

#include <cstdint>
#include <string>

#include "core/view.h"

// A fill bar that can slide, with an optional front layer that the main one trails.
class Progress : public View {
 public:
  void SetBar(float value);
  // Fills the bar to that share and captions it "12/40".
  void SetCount(int64_t count, int64_t total);
  // A negative start stands for the present fill.
  void SetChange(float startValue, float endValue);
  void DelayChange();
  void ResProgress() { SetBar(0); }
  void SetSpeed(float _time) { speed = _time; }
  void SetEnable(bool shown) { SetActive(shown); }
  void SetText(std::string caption);
  bool IsDoing() const { return isChange; }

  Image* topMask = nullptr;
  Image* mask = nullptr;
  Text* text = nullptr;
  // Seconds that a slide over the whole bar takes.
  float speed = 1;
  float curValue = 1;

 private:
  void BindView(Binder& bind) override;
  void Update() override;

  float DesValue = 1;
  float basicValue = 0;
  double startTime = 0;
  double targetTime = 0;
  bool isChange = false;
  bool isAdd = true;
};
