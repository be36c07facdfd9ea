#pragma once

#include "core/messages.h"
#include "core/view.h"

class NumContainer;

// Counts the combat power up to its new value, then shows the rise beside it. It stands where it
// hides nothing that the player reads or taps.
class PowerChange : public View {
 public:
  void Change(PowerChangeVo vo);

  int curPower = 0;
  int targetPower = 0;
  // The whole rise, which takes about a second; 0 while no count runs.
  int speed = 0;

 private:
  void BindView(Binder& bind) override;
  void Start() override;
  void Update() override;
  // Sizes the notice for the end of its count and finds it a place.
  void Place();
  // Whether it now lies over something in sight.
  bool InTheWay() const;

  NumContainer* numPic = nullptr;
  NumContainer* addNum = nullptr;
  Node* addObj = nullptr;
  // The number and the rise.
  Node* count = nullptr;
  bool placed_ = true;
  // Whether its place hid nothing when it was found.
  bool clear_ = false;
};
