#pragma once

#include <memory>

#include "core/cached_window.h"
#include "core/cell_list.h"

class EquipItem;
class EquipVo;

// One half of the comparison panel: an item, with arrows where it beats or trails the other.
class EquipCrateTip : public ICellList {
 public:
  void SetData(std::shared_ptr<EquipVo> data, std::shared_ptr<EquipVo> otherData);

 private:
  void BindView(Binder& bind) override;
  void Start() override;

  EquipItem* item = nullptr;
  Text* txt = nullptr;
  Text* spTxt = nullptr;
  Text* skillTxt = nullptr;
  Node* emptyNote_ = nullptr;
  Image* emptyPic_ = nullptr;
  std::shared_ptr<EquipVo> vo;
  // None counts as an item without stats.
  std::shared_ptr<EquipVo> other;
};

// Offers a new item against the worn one. An item that is neither worn nor sold here is lost.
class EquipContrast : public View {
 public:
  static EquipContrast& Ist() { return _Ist.Get(); }
  static void Show(std::shared_ptr<EquipVo> item) { Ist().SetData(std::move(item)); }

  // None closes the panel.
  void SetData(std::shared_ptr<EquipVo> data);
  void OnClickUse();
  void OnClickDel();
  void CloseView() override;

  std::shared_ptr<EquipVo> current;
  // The item on offer.
  std::shared_ptr<EquipVo> vo;

 private:
  void BindView(Binder& bind) override;

  static inline CachedWindow<EquipContrast> _Ist{"UI/Equip/EquipContrast"};

  EquipCrateTip* item1 = nullptr;
  EquipCrateTip* item2 = nullptr;
  // Marks the worn item.
  Node* tpic = nullptr;
};
