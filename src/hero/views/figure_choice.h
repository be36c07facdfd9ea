#pragma once

#include "core/view.h"

// A new game's choice between the boy and the girl. The first fight waits for it.
class SelectHeroView : public View {
 private:
  void BindView(Binder& bind) override;
  void Awake() override { OnSelect(0); }
  void OnSelect(int body);
  void OnClickOk();

  Node* Select1 = nullptr;
  Node* Select2 = nullptr;
  Text* txt = nullptr;
  Button* closeBtn = nullptr;
  int bodyType = 0;
};
