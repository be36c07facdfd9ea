#pragma once

#include <memory>

#include "core/view.h"

class RingItem;
class RingVo;

// The attributes of one war pattern; for the hero's own, also its level-up.
class RingTip : public View {
 public:
  // The menu type that offers the level-up.
  static constexpr int kWithLevelUp = 1;

  static void Show(std::shared_ptr<RingVo> vo, int menuType);
  void OnClickUp();

 private:
  void BindView(Binder& bind) override;
  void Fill();
  void FitToContent();

  std::shared_ptr<RingVo> vo;
  int menuType = 0;
  RingItem* icon_ = nullptr;
  Text* nameText_ = nullptr;
  Text* msg_ = nullptr;
  Text* priceText_ = nullptr;
  Button* upBtn_ = nullptr;
  Node* TipsContainer_ = nullptr;
  Node* TipsContent_ = nullptr;
};
