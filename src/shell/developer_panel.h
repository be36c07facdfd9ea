// Cheats for the developers. Nothing in the game leads here.
#pragma once

#include "core/controller.h"
#include "core/view.h"

class TestView : public View {
 public:
  // Currencies, and two sets of goods.
  static void OnTest2();
  static void OnTest3();
  static void OnTest4();
  void OnClickFigure(int type);

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  // How far the device's clock is ahead of the game's.
  Text* tsTxt = nullptr;
};

class _TestContler : public BaseContrl<_TestContler> {
 public:
  void Init() {}
  void OpenCrateGwin() { testView.Open(); }

  void Kill() {}
  void AddGem() {}
  void AddGoods() {}
  static void AddEquip();
  static void AddCrate();
  static void AddRingGoods();

 private:
  CachedWindow<TestView> testView{"UI/TestView", Layer::kMenu};
};
