#pragma once

#include "core/view.h"

// The stats and affixes of the enemy of the running fight.
class MonInformation : public View {
 private:
  void BindView(Binder& bind) override { bind("txt", txt); }
  void OnEnable() override;

  Text* txt = nullptr;
};
