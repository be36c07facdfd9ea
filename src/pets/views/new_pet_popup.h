#pragma once

#include <memory>

#include "core/view.h"

class PetFigure;
struct PetBagVo;

// Shows a pet that has just entered the bag, and offers to release it at once.
class PetAddView : public View {
 public:
  void SetData(std::shared_ptr<PetBagVo> pet);
  void OnClick_Sell();

 private:
  void BindView(Binder& bind) override;

  PetFigure* figure = nullptr;
  Text* nameTxt = nullptr;
  Text* zzTxt = nullptr;
  std::shared_ptr<PetBagVo> vo;
};
