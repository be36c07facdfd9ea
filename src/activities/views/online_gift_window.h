/*
 * Declares the online gift window and its cells, which share ownership of the gifts with the
 * model's list.
 */
#pragma once

#include <memory>

#include "core/cell_list.h"

class MixItem;
struct OnlineGiftVo;

class OnlineGiftItem : public ICellList {
 public:
  void SetData(std::shared_ptr<OnlineGiftVo> gift);
  void OnClick();

 private:
  void BindView(Binder& bind) override;
  // A disabled cell lets go of its gift, so it needs SetData before it can be drawn again.
  void OnDisable() override { vo.reset(); }

  MixItem* goods = nullptr;
  Text* txt = nullptr;
  Text* num = nullptr;
  Button* btn = nullptr;
  // What stands for the button once the gift is claimed.
  std::vector<Node*> claimed_;
  // Kept for OnClick, which passes it to the model.
  std::shared_ptr<OnlineGiftVo> vo;
};

class OnlineGiftView : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override { cellList.Dispose(); }
  void ShowGifts();
  void ShowClock();

  Text* timeTxt = nullptr;
  Node* layout = nullptr;
  CellList<OnlineGiftItem> cellList{"UI/OnlineGift/OnlineGiftItem"};
};
