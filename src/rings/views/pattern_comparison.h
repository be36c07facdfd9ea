#pragma once

#include <memory>

#include "core/cell_list.h"

class RingItem;
class RingVo;

// One half of the comparison: a pattern, with arrows where it beats or trails the other.
class RingCrateTip : public ICellList {
 public:
  void SetData(std::shared_ptr<RingVo> data, std::shared_ptr<RingVo> otherData);

 private:
  void BindView(Binder& bind) override;
  void Start() override;

  RingItem* item = nullptr;
  std::shared_ptr<RingVo> vo;
  // None counts as a pattern without stats.
  std::shared_ptr<RingVo> other;
  Text* txt_ = nullptr;
  Text* spTxt_ = nullptr;
  Node* emptyNote_ = nullptr;
};

// Offers a pattern against the worn one of its type.
class RingContrast : public View {
 public:
  // None closes the panel.
  static void Show(const std::shared_ptr<RingVo>& vo);
  void OnClickUse();
  void OnClickDel() { CloseView(); }

 private:
  void BindView(Binder& bind) override;

  std::shared_ptr<RingVo> current;
  // The pattern on offer.
  std::shared_ptr<RingVo> vo;
  RingCrateTip* item1 = nullptr;
  RingCrateTip* item2 = nullptr;
  Node* arrow_ = nullptr;
};
