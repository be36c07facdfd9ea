#pragma once

#include "core/view.h"

// The welfare window, which holds the offers that a video improves.
class AdShopView : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  // The second offer and its background.
  Node* crate2 = nullptr;
  Node* bg_2 = nullptr;
};
