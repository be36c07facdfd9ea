/*
 * Declares the sign-in window, which creates its day cards from code in Start and disposes of them
 * when it is destroyed.
 */
#pragma once

#include "activities/sign_in.h"
#include "activities/views/daily_gift_window.h"

class GoodsItem;

class SignItem : public DayCell<SignModl> {
 private:
  void BindView(Binder& bind) override;
  void ShowGift() override;

  GoodsItem* goods = nullptr;
};

class SignView : public DailyGiftWindow<SignModl> {
 private:
  void BindView(Binder& bind) override;
  void Start() override;
  void OnDestroy() override { cellList.Dispose(); }

  Node* layout = nullptr;
  CellList<SignItem> cellList{"UI/Sign/SignItem"};
};
