#pragma once

#include "beasts/soul.h"
#include "charms/views/charm_cell.h"

class XianHunItem : public CharmCell<XianHunItem, XianHunVo> {
 public:
  static constexpr CharmArt kArt = {.frames = "XianHun/b_", .pictures = "XianHun/200"};

  bool showStar = true;

 private:
  void BindView(Binder& bind) override;
  void OpenTip() override;
  void UpdateView() override;

  Node* starContainer = nullptr;
  // The units and the tens of the star count.
  Image* starNum = nullptr;
  Image* starNum1 = nullptr;
};
