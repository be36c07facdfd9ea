// The cells for what a hero wears.
#pragma once

#include <memory>

#include "core/cell_list.h"

class EquipItem;
class EquipVo;
class MedalVo;

// One of the twelve equipment slots.
class HeroEquip : public ICellList {
 public:
  // None shows the slot empty.
  void SetData(std::shared_ptr<EquipVo> equipment);

  // Emptied whenever the cell is hidden.
  EventType<HeroEquip&> Event_OnClick;
  // The slot, which the template gives.
  int type = 1;
  EquipItem* item = nullptr;
  // Both are hidden until the window that places the cell shows them.
  Node* redPoint = nullptr;
  Node* selcrate = nullptr;
  std::shared_ptr<EquipVo> vo;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { Event_OnClick.Clear(); }
  void ForwardClick() { Event_OnClick.Invoke(*this); }

  // A shadow of what belongs into the empty slot.
  Node* hint = nullptr;
  Image* hintPic = nullptr;
  Text* hintTxt = nullptr;
};

class HeroMedal : public ICellList {
 public:
  void SetData(std::shared_ptr<MedalVo> medal);
  void OnClickTip();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();

  Text* lvTxt = nullptr;
  Image* icon = nullptr;
  std::shared_ptr<MedalVo> vo;
};
