#pragma once

#include "core/view.h"

class Progress;

// The fighting pet, with its level and star presses.
class PetView : public View {
 public:
  void OnClick();
  void OnClickStar();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();
  void RedrawCounters();

  Text* txt1 = nullptr;
  // A hint that the template words.
  Text* txt2 = nullptr;
  Text* nameTxt = nullptr;
  Text* goodsNumTxt = nullptr;
  Text* danNumTxt = nullptr;
  Text* lvTxt = nullptr;
  Text* specialTxt = nullptr;
  Image* starObj = nullptr;
  Progress* exp = nullptr;
};
