#pragma once

#include "core/view.h"

// The fight that raises the spirit field by a level.
class FarmDunView : public View {
 public:
  void OnClick();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void ShowGains();

  Text* txt = nullptr;
  Button* btn = nullptr;
  // What a win would change.
  Text* levelTxt = nullptr;
  Text* rateTxt = nullptr;
  Text* storeTxt = nullptr;
};
