// The two windows of the forge table.
#pragma once

#include <string>

#include "core/view.h"

struct Base_crateLv;

// What the present level can make.
class CrateUpgradeView : public View {
 public:
  void OnClickUp();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  Text* nameTxt_ = nullptr;
  Text* txt_ = nullptr;
};

// The present level beside the next, with the price of the upgrade or its countdown.
class CrateUpView : public View {
 public:
  // The description of a level.
  static std::string ShowStr(const Base_crateLv& row);
  void OnClickUp();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void UpdateBgView();
  void OnTimer();

  Text* leftName_ = nullptr;
  Text* leftTxt_ = nullptr;
  Text* rightName_ = nullptr;
  Text* rightTxt_ = nullptr;
  Text* costTxt_ = nullptr;
  Node* buttonPanel_ = nullptr;
  Node* countdownPanel_ = nullptr;
  Text* timeTxt_ = nullptr;
};
