#pragma once

#include "core/view.h"

class GiftView : public View {
 public:
  void OnClick();
  static void OnCopyQQ();
  static void OnClickJoinQQ();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  InputField* giftKey = nullptr;
  // The two ways to the community group. Each shows only where it leads somewhere.
  Node* copyBtn_ = nullptr;
  Node* joinBtn_ = nullptr;
  Node* groupRow_ = nullptr;
};
