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

  Text* costTxt_ = nullptr;
  Text* stoneTxt_ = nullptr;
  Progress* levelBar_ = nullptr;
  Text* btnLabel_ = nullptr;
  Node* setBtn_ = nullptr;
};
