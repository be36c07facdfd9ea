#pragma once

#include "core/view.h"

class HeroInfo;
class HeroMedal;
class HeroView;

// A window that shows the player's hero and medal beside its own content.
class HeroWindow : public View {
 protected:
  void BindView(Binder& bind) override;
  void ShowHero();

 private:
  HeroInfo* info = nullptr;
  HeroView* heroView = nullptr;
  HeroMedal* medal = nullptr;
};
