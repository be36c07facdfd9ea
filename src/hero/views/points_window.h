#pragma once

#include "core/view.h"

// Where the player shares out the free potential points.
class AssignView : public View {
 public:
  // Drops the pending points.
  void InitView();

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Redraw();

  // The rows are 0 constitution, 1 strength and 2 agility.
  int& Pending(int row) { return row == 0 ? phy : row == 1 ? str : agi; }
  void OnClickMinus(int row);
  void OnClickPlus(int row);
  void OnClickAll(int row);
  void OnClickDefault();
  void OnClickOk();
  void OnClickReset();

  Text* fpTxt = nullptr;
  Text* phyTxt = nullptr;
  Text* strTxt = nullptr;
  Text* agiTxt = nullptr;
  Text* helpTxt = nullptr;
  // Points that are chosen but not yet assigned, and those left after them.
  int phy = 0;
  int str = 0;
  int agi = 0;
  int free = 0;
};
