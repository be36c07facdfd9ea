#pragma once

#include <memory>

#include "core/cell_list.h"
#include "items/views/quality_glow.h"

class RingVo;

// A war pattern on the disc of its quality.
class RingItem : public ICellList {
 public:
  // None shows nothing at all.
  void SetData(std::shared_ptr<RingVo> pattern);
  void OnClick();

  std::shared_ptr<RingVo> vo;
  // Handed to the tip.
  int menuType = 0;
  bool showName = true;
  // A tap opens the pattern's tip.
  bool showTips = true;
  EventType<RingItem&> Event_OnClick;

 private:
  void BindView(Binder& bind) override;
  void ShowStars(int star);

  Image* colorBg_ = nullptr;
  Image* pic_ = nullptr;
  Text* nameTxt_ = nullptr;
  Node* starBadge_ = nullptr;
  Image* starDigit_ = nullptr;
  Node* red_ = nullptr;
  QualityGlow glow_{COLOR_TYPE::orange, "UI/Effect/UI_Z"};
};
