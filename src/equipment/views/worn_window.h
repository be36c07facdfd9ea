#pragma once

#include <vector>

#include "core/view.h"

class HeroEquip;
class HeroInfo;
class HeroMedal;
class HeroView;
class SkillShowView;

// The hero with everything worn. It opens on every make.
class EquipView : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void Redraw();

  std::vector<HeroEquip*> equips;
  HeroInfo* info = nullptr;
  HeroView* heroView = nullptr;
  HeroMedal* medal = nullptr;
  SkillShowView* skillShow = nullptr;
};
