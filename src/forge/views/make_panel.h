#pragma once

#include "core/view.h"

class Progress;

// The forge tab of the main screen.
class CrateView : public View {
 public:
  // Makes an item, or stops continuous making.
  void OnClickBtn();
  void OnClickSet();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();
  void RedrawIron();
  void RedrawSettingsButton();

  Text* costTxt = nullptr;
  Text* stoneTxt = nullptr;
  Progress* levelBar = nullptr;
  Text* btnLabel = nullptr;
  Node* setBtn = nullptr;
};
