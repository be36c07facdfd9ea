#pragma once

#include <array>
#include <vector>

#include "core/cell_list.h"
#include "pk/opponent.h"

class HeroEquip;
class HeroFigure;
class HeroMedal;
class PetFigure;

// The card of one opponent.
class VsPlayer : public ICellList {
 public:
  // None hides the card.
  void SetData(Opponent player);
  void OnClick();
  void OnClickView();
  // The card shows no equipment.
  void UpdateEquip() {}
  void OnClickEquip() {}

  static inline EventType<> crgEvent_onclick;
  std::vector<HeroEquip*> equips;

 private:
  void BindView(Binder& bind) override;

  Text* nameTxt = nullptr;
  Text* infoTxt = nullptr;
  PetFigure* figure = nullptr;
  HeroFigure* hero = nullptr;
  Opponent vo;
};

// The three opponents on offer, and what is left of today's rewards.
class VsList : public View {
 public:
  void OnClickHelp();
  // Opponents only come with the clock.
  void OnClickFlash() {}

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Fill();
  void Tick();
  void MakeWayForFight();

  Text* timeTxt = nullptr;
  Text* msgTxt = nullptr;
  VsPlayer* item0 = nullptr;
  VsPlayer* item1 = nullptr;
  VsPlayer* item2 = nullptr;
  // What stands in the place of each hidden card.
  std::vector<Node*> vacancies_;
  Node* tipPic = nullptr;
  HeroMedal* medal = nullptr;
};
