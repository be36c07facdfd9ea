#pragma once

#include <vector>

#include "charms/views/charm_cell.h"
#include "core/sound.h"
#include "items/bag.h"

// The place where the charm of one type is worn.
template <class Cell, class Mould>
class CharmSlot : public ICellList {
 public:
  using Inventory = Mould;
  using Item = typename Mould::Item;

  void SetData(Item charm) {
    vo = std::move(charm);
    ShowProgress();
    item->SetData(vo);
    redPoint = Mould::Ist().BestDragonOnBag(type) != nullptr;
    // The player's own bag means nothing for another player's slot.
    redDot->SetActive(redPoint && item->menuType == kCharmWithActions);
    silhouette->SetActive(!vo);
  }
  const Item& GetData() const { return vo; }

  static void OnClickUp() { SoundBase::PlaySound(SoundBase::openWindows); }

  int type = kFirstCharmType;
  Cell* item = nullptr;
  // The bag holds a better charm for this slot.
  bool redPoint = false;
  Item vo;

 protected:
  // Shows how far the worn charm has come, or can go.
  virtual void ShowProgress() = 0;

  void BindView(Binder& bind) override {
    bind("item", item);
    bind("redDot", redDot);
    bind("silhouette", silhouette);
    bind.Option("type", type);
    bind("OnClickUp", &CharmSlot::OnClickUp);
  }

  void Awake() override { silhouette->SetSprite(Cell::kArt.Picture(type)); }

 private:
  void OnEnable() override {
    WhileShown(Mould::event_updateVo, &CharmSlot::ShowProgress);
    WhileShown(GoodsMould::crgEvent_changeList, &CharmSlot::ShowProgress);
  }

  Node* redDot = nullptr;
  Image* silhouette = nullptr;
};

// The player's five slots.
template <class Slot>
class CharmBoard : public View {
 public:
  void OnClickBest() {
    for (const Slot* slot : dragons) {
      if (slot->redPoint) Mould::Ist().OnDragon(Mould::Ist().BestDragonOnBag(slot->type));
    }
  }

  std::vector<Slot*> dragons;

 protected:
  void BindView(Binder& bind) override {
    bind("dragons", dragons);
    bind("OnClickBest", &CharmBoard::OnClickBest);
  }

 private:
  using Mould = typename Slot::Inventory;

  void OnEnable() override {
    WhileShown(Mould::event_updateList, &CharmBoard::Redraw);
    Redraw();
  }

  void Redraw() {
    for (Slot* slot : dragons) {
      slot->item->menuType = kCharmWithActions;
      slot->SetData(Mould::Ist().GetDragonUsed(slot->type));
    }
  }
};
