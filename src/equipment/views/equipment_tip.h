#pragma once

#include <memory>

#include "core/cached_window.h"
#include "core/view.h"

class EquipVo;
class ShowIcon;

// The card that says everything about one piece of equipment.
class EquipSubTip : public View {
 public:
  void SetData(std::shared_ptr<EquipVo> item);
  void SkillName(int id, int lv);
  // Refills the card if it shows that item.
  void DataChange(const EquipVo& data);
  void DelayFlash();

 private:
  void BindView(Binder& bind) override;
  void BindOrnaments(Binder& bind);
  void Fill(const EquipVo& item);

  Text* nameText = nullptr;
  Text* infoText = nullptr;
  Text* msg = nullptr;
  ShowIcon* icon = nullptr;
  Text* priceText = nullptr;
  Node* skillContainer = nullptr;
  Image* skill_icon = nullptr;
  Text* skillName = nullptr;
  Text* skillTxt = nullptr;
  Node* TipsContainer = nullptr;
  Node* TipsContent = nullptr;
  std::shared_ptr<EquipVo> vo;

  // Ornaments, which a template may leave out. The card never fills them.
  Node* nameBg = nullptr;
  Node* quaColor = nullptr;
  Node* starContainer = nullptr;
  Node* starMask = nullptr;
  Node* starTxt = nullptr;
  Node* soulNameTxt = nullptr;
  Node* stoneContainer = nullptr;
  Node* stonePic = nullptr;
  Node* stoneIcon = nullptr;
  Node* stoneStar = nullptr;
  Node* stoneText = nullptr;
  Node* starText = nullptr;
  Node* helpTxt = nullptr;
};

// The popup around the card. It only informs: items are worn and sold in the comparison panel.
class EquipTip : public View {
 public:
  static EquipTip& Ist() { return _Ist.Get(); }
  static void Show(std::shared_ptr<EquipVo> item, int mtype);

  void SetData(std::shared_ptr<EquipVo> item);
  void OnClick_On() {}
  void OnClick_Sell() {}

  static inline int menuType = 0;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;

  static inline CachedWindow<EquipTip> _Ist{"UI/Tip/EquipTip", Layer::kTip};

  EquipSubTip* tip = nullptr;
  // A template may leave these out.
  Button* btnOn = nullptr;
  Button* btnOff = nullptr;
  Button* btnChange = nullptr;
  Button* btnLock = nullptr;
  Button* btnUnLock = nullptr;
  Button* btnSell = nullptr;
  std::shared_ptr<EquipVo> vo;
};
