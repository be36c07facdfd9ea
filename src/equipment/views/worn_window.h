#pragma once

#include <vector>

#include "hero/views/hero_window.h"

class HeroEquip;
class SkillShowView;

// The hero with everything worn. It opens on every make.
class EquipView : public HeroWindow {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void Redraw();

  std::vector<HeroEquip*> equips;
  SkillShowView* skillShow = nullptr;
};
