// Practice fights against the player's own mirrors. Nothing in the game leads here.
#pragma once

#include <vector>

#include "core/cell_list.h"
#include "pk/opponent.h"

class HeroEquip;

class PlayerItem : public ICellList {
 public:
  void SetData(Opponent player);
  void OnClick();

  static inline EventType<> crgEvent_onclick;

 private:
  void BindView(Binder& bind) override;
  // The slot's own card says all there is to say.
  void OnClickEquip() {}

  Text* nameTxt = nullptr;
  std::vector<HeroEquip*> equips;
  Opponent vo;
};

class PlayerList : public View {
 public:
  void OnStartPK();

 private:
  void BindView(Binder& bind) override { bind("layout", layout); }
  void OnEnable() override;
  void OnDestroy() override { cellList.Dispose(); }

  Node* layout = nullptr;
  CellList<PlayerItem> cellList{"UI/Mon/PlayerItem"};
};
