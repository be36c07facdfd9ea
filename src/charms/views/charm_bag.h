#pragma once

#include <fmt/core.h>

#include "charms/views/charm_cell.h"
#include "core/sound.h"
#include "items/bag.h"

// The grid of the charms that are not worn, with as many cells as the bag's capacity.
template <class Cell, class Mould>
class CharmBag : public View {
 public:
  static void OnClickSort() { Mould::Ist().SortDragon(); }

  static void OnClickBreak() {
    Mould::Ist().BreakDragon(nullptr, Charm::kTopQuality - 1);
    SoundBase::PlaySound(SoundBase::upLevel);
  }

  CellList<Cell> cellList;

 protected:
  // `stockText` is the format of the line that counts the kind's goods.
  CharmBag(const char* cellTemplate, const char* stockText)
      : cellList(cellTemplate), stockText_(stockText) {}

  void BindView(Binder& bind) override {
    bind("txt", txt);
    bind("numtxt", numtxt);
    bind("layout", layout);
    bind("OnClickSort", &CharmBag::OnClickSort);
    bind("OnClickBreak", &CharmBag::OnClickBreak);
  }

 private:
  void OnEnable() override {
    WhileShown(Mould::event_updateList, &CharmBag::Redraw);
    WhileShown(GoodsMould::crgEvent_changeList, &CharmBag::ShowStock);
    Redraw();
  }

  void OnDestroy() override { cellList.Dispose(); }

  void ShowStock() {
    numtxt->SetText(
        fmt::format(fmt::runtime(stockText_), GoodsMould::Ist().GetNum(Mould::GOOD_ID)));
  }

  void ShowCapacity() {
    const int held = Mould::Ist().BagNum();
    std::string text = fmt::format("容量：{0}", fmt::format("{0}/{1}", held, Mould::MaxNum));
    if (held > Mould::MaxNum) text += "\n超过容量的装备会丢失，请尽快分解";
    txt->SetText(std::move(text));
  }

  void Redraw() {
    ShowStock();
    ShowCapacity();
    typename Mould::List shown = Mould::Ist().list;
    std::erase_if(shown, [](const auto& charm) { return !charm->InBag(); });
    shown.resize(Mould::MaxNum);

    // The number of cells never changes, so they are refilled where they stand.
    while (cellList.list.size() < shown.size()) {
      cellList.CreateItem(*layout).menuType = kCharmWithActions;
    }
    for (size_t i = 0; i < shown.size(); ++i) cellList.list[i]->SetData(shown[i]);
  }

  const char* stockText_;
  Text* txt = nullptr;
  Text* numtxt = nullptr;
  Node* layout = nullptr;
};
