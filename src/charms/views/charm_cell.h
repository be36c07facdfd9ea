/*
 * Shows one charm as a framed picture with an optional name. SetData stores the charm and redraws
 * through the virtual UpdateView, which derived cells extend; the inventory's update event leads
 * to the same redraw. A click may open the tip, and is then passed on to listeners.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "charms/inventory.h"
#include "core/cell_list.h"

// The values of `menuType`: whether a charm's tip offers anything to do with it.
inline constexpr int kCharmOnDisplay = 0;
inline constexpr int kCharmWithActions = 1;

// Where the pictures of one kind of charm lie.
struct CharmArt {
  // Color caps the quality at 6 and max lifts negatives to 0, so quality 8 uses frame 6 and -1
  // uses frame 0. An unknown type gets a fallback picture.
  void Draw(const Charm& charm, Image& frame, Image& picture) const {
    frame.SetSprite(frames + std::to_string(std::max(charm.Color(), 0)));
    picture.SetSprite(charm.HasKnownType() ? Picture(charm.type) : "Goods/0");
  }
  std::string Picture(int type) const { return pictures + std::to_string(type); }

  const char* frames;
  const char* pictures;
};

// A charm in its quality frame. `Cell` is the derived class, and has a `kArt`.
template <class Cell, class Vo>
class CharmCell : public ICellList {
 public:
  using Inventory = CharmInventory<Vo>;
  using Item = std::shared_ptr<Vo>;

  void SetData(Item charm) {
    vo = std::move(charm);
    UpdateView();
  }

  // Hiding lets go of the charm, so a cell shown again stays empty until the next SetData.
  void SetHide(bool hide) override {
    if (hide) vo = nullptr;
    ICellList::SetHide(hide);
  }

  void OnClick() {
    if (showTips && vo) OpenTip();
    // Fires for empty cells and with tips turned off too, so a listener must expect a null vo. The
    // cast holds only if Cell is the class that derives from this one.
    Event_OnClick.Invoke(static_cast<Cell&>(*this));
  }

  EventType<Cell&> Event_OnClick;
  int menuType = kCharmOnDisplay;
  bool showName = true;
  bool showTips = true;
  Item vo;

 protected:
  virtual void OpenTip() = 0;

  void BindView(Binder& bind) override {
    bind("colorBg", colorBg);
    bind("pic", pic);
    bind("nameTxt", nameTxt);
    bind.Optional("ui_effect", ui_effect);
    bind.Option("showName", showName);
    bind.Option("showTips", showTips);
    bind("OnClick", &CharmCell::OnClick);
  }

  virtual void UpdateView() {
    static constexpr int kFirstGlowingQuality = 4;
    nameTxt->SetText(vo && showName ? vo->GetName() : "");
    colorBg->SetActive(vo != nullptr);
    pic->SetActive(vo != nullptr);
    if (vo) Cell::kArt.Draw(*vo, *colorBg, *pic);
    if (ui_effect && (!vo || vo->qua < kFirstGlowingQuality)) ui_effect->SetActive(false);
  }

 private:
  void OnEnable() override {
    WhileShown(Inventory::event_updateVo, &CharmCell::OnCharmChanged);
    UpdateView();
  }

  // The event is shared by all cells of this kind, so each compares pointers and ignores other
  // charms.
  void OnCharmChanged(const Item& charm) {
    if (charm == vo) UpdateView();
  }

  Image* colorBg = nullptr;
  Image* pic = nullptr;
  Text* nameTxt = nullptr;
  Node* ui_effect = nullptr;
};
