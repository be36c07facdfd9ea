#pragma once

#include <vector>

#include "core/view.h"

// The player's choices of what making sells at once, and of how the make button works.
class SellSetting : public View {
 public:
  static void Open();

  void OnClick(int color);
  void OnClickAP(int type);
  void OnClickSK(int type);
  // Sells nothing for its quality any more.
  void OnClick_cancel();
  void OnClickShow();
  void OnClickAuto();
  // Opens the filter by affix and skill.
  void OnClickCT();
  void CloseFilter() { filterPanel_->SetActive(false); }

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();
  // Makes the change that a toggle stands for, unless the window itself has set the toggle.
  template <class Change>
  void OnToggled(Change change);

  // By quality, from white to orange.
  Toggle* btn0 = nullptr;
  Toggle* btn1 = nullptr;
  Toggle* btn2 = nullptr;
  Toggle* btn3 = nullptr;
  Toggle* btn4 = nullptr;
  Toggle* btn5 = nullptr;
  std::vector<Toggle*> btn_ap;
  std::vector<Toggle*> btn_sk;
  Toggle* btn_msg = nullptr;
  Toggle* btn_auto = nullptr;
  Node* filterPanel_ = nullptr;
  Text* msgLabel_ = nullptr;
  // False while the window sets its own toggles.
  bool isInitVal = false;
};
