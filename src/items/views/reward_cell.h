#pragma once

#include <optional>

#include "core/cell_list.h"
#include "items/reward_entry.h"

class EquipItem;
class GoodsItem;
class PetEquipBagItem;
class PetItem;
class XianHunItem;

// A reward of any kind, shown by the cell of that kind. It is as large as an item frame.
class MixItem : public ICellList {
 public:
  // None hides the cell.
  void SetData(std::optional<MixVo> reward);

  // Adds the name of equipment or goods below the frame.
  bool showName = false;

 private:
  void BindView(Binder& bind) override;

  EquipItem* equip = nullptr;
  GoodsItem* goods = nullptr;
  PetItem* pet = nullptr;
  XianHunItem* xianhun = nullptr;
  PetEquipBagItem* petEquip = nullptr;
  Text* name_ = nullptr;
  std::optional<MixVo> vo;
};
