#pragma once

#include <vector>

#include "core/view.h"
#include "pk/opponent.h"

class HeroEquip;
class HeroFigure;
class HeroInfo;
class HeroMedal;
class HeroView;
class PetEquipItem;
class RingItem;
class SkillShowView;

// Another player's hero and all that it wears.
class OtherView : public View {
 public:
  void SetData(Opponent player);

 private:
  void BindView(Binder& bind) override;

  Text* nameTxt = nullptr;
  HeroFigure* figure_ = nullptr;
  std::vector<HeroEquip*> equips;
  HeroInfo* info = nullptr;
  HeroView* heroView = nullptr;
  HeroMedal* medal = nullptr;
  SkillShowView* skillShow = nullptr;
  // In the order of their types.
  std::vector<RingItem*> rings;
  std::vector<PetEquipItem*> dragons;
  Opponent vo;
};
