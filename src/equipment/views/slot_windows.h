#pragma once

#include <string>
#include <vector>

#include "core/view.h"

class EquipVo;
class ForgeVo;
class HeroEquip;

// What star-up and refining share: pick a worn slot, and compare its level with the next.
class SlotWindow : public View {
 public:
  // Empty slots cannot be selected.
  void SetSelect(HeroEquip& cell);
  void UpdateEquip();
  void UpdateForge();

 protected:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  // Fills the three texts for the selected slot.
  virtual void ShowLevels(const EquipVo& item, const ForgeVo& slot) = 0;
  // None while nothing is worn.
  const EquipVo* SelectedItem() const;

  Text* leftTxt = nullptr;
  Text* rightTxt = nullptr;
  // The price.
  Text* txt = nullptr;

 private:
  void RedrawTexts();

  std::vector<HeroEquip*> equips;
  HeroEquip* currentItem = nullptr;
  Node* levels_ = nullptr;
  Node* cost_ = nullptr;
  Node* emptyNote_ = nullptr;
};

class StarView : public SlotWindow {
 public:
  static std::string StarString(const EquipVo& vo, int star_lv);
  void OnClickStar();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void ShowLevels(const EquipVo& item, const ForgeVo& slot) override;

  // The controls, and what stands in their place until the hero is old enough.
  Node* openCrate = nullptr;
  Text* unOpenTxt = nullptr;
};

class RefineView : public SlotWindow {
 public:
  static std::string RefineString(const EquipVo& vo, int lv);
  void UpdateAll() { UpdateEquip(); }
  void OnClickRefine();
  static void OnClickRefineAll();

 private:
  void BindView(Binder& bind) override;
  void ShowLevels(const EquipVo& item, const ForgeVo& slot) override;
};
