#pragma once

#include <memory>

#include "core/cell_list.h"
#include "items/views/quality_glow.h"

class EquipVo;

// A piece of equipment with its level, its skill, and the stars and refine level of its slot.
class EquipItem : public ICellList {
 public:
  // None shows nothing at all.
  void SetData(std::shared_ptr<EquipVo> item);
  void ShowRed(bool val) { red->SetActive(val); }
  void SetHide(bool hide) override;
  void OnClick();

  EventType<EquipItem&> Event_OnClick;
  bool showName = true;
  std::shared_ptr<EquipVo> vo;
  int menuType = 0;
  // A tap opens the item's card.
  bool showTips = true;

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnRecalculated(const EquipVo& item);
  void Redraw();
  void ShowStars(int star);

  Image* colorBg = nullptr;
  Image* pic = nullptr;
  Text* nameTxt = nullptr;
  // The refine level.
  Text* ling = nullptr;
  Node* red = nullptr;
  Node* locked = nullptr;
  // The star badge, and the units and tens of its number.
  Image* soulPic = nullptr;
  Image* soulStar = nullptr;
  Image* soulStar1 = nullptr;
  Image* skill_icon = nullptr;
  Image* skill_num = nullptr;
  QualityGlow glow_{COLOR_TYPE::orange};
};
