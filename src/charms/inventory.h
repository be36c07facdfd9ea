#pragma once

#include <algorithm>
#include <compare>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "charms/charm.h"
#include "core/event.h"
#include "core/messages.h"
#include "engine/numbers.h"

// Puts the yield of a break-down into the goods bag and says so.
void PayBreakDown(const CharmKind& kind, int amount);

// Every charm of one kind that the player owns, bag and worn together.
template <class Vo>
class CharmInventory {
 public:
  using Item = std::shared_ptr<Vo>;
  using List = std::vector<Item>;

  static constexpr int GOOD_ID = Vo::kKind.goodsId;
  // The bag takes any number, but only this many are shown and saved.
  static constexpr int MaxNum = Vo::kKind.bagSize;

  void SetData(List items) {
    list = std::move(items);
    event_updateList.Invoke();
  }

  void SetData(Item item) {
    if (!item) return;
    if (Owns(item)) return UpdateDragonVo(item);
    list.push_back(std::move(item));
    event_updateList.Invoke();
  }

  void UpdateDragonVo(const Item& item) {
    if (item->IsWorn()) event_DragonChange.Invoke();
    event_updateVo.Invoke(item);
  }

  int BagNum() const { return static_cast<int>(std::ranges::count_if(list, &Vo::InBag)); }

  Item GetDragonUsed(int type) const {
    for (const Item& item : list) {
      if (item->IsWorn() && item->type == type) return item;
    }
    return nullptr;
  }

  List GetDragonUsed() const {
    List worn = list;
    std::erase_if(worn, [](const Item& item) { return !item->IsWorn(); });
    return worn;
  }

  // Whether the charm is in the bag and wearing it would be accepted.
  bool CheckForUse(const Item& item) const {
    return item && item->InBag() && Beats(item, GetDragonUsed(item->type));
  }

  // The first bag charm of the highest quality, if that beats the worn one.
  Item BestDragonOnBag(int type) const {
    const Item worn = GetDragonUsed(type);
    Item best = worn;
    for (const Item& item : list) {
      if (item->InBag() && item->type == type && Beats(item, best)) best = item;
    }
    return best == worn ? nullptr : best;
  }

  // These take their charm by value, because the caller's may be an entry of the list.
  bool OnDragon(Item item) {
    if (!item) return false;
    const Item worn = GetDragonUsed(item->type);
    if (!Beats(item, worn)) {
      MessageModel::Show(Vo::kKind.notBetterToast);
      return false;
    }
    if (worn) {
      // The levels bought stay in the slot.
      const int bought = worn->level;
      worn->SetLevel(item->level);
      item->SetLevel(bought);
      PutInBag(worn);
    }
    item->pos = EQUIP_POS::use;
    item->Calculate();
    AnnounceSlotChange(item);
    return true;
  }

  bool OffDragon(Item item) {
    if (!item || !item->IsWorn()) return false;
    PutInBag(item);
    AnnounceSlotChange(item);
    return true;
  }

  void MoveBack(Item item) {
    if (std::erase(list, item) > 0) list.push_back(std::move(item));
  }

  // Breaks down that bag charm, or with none given every one, up to the quality `minColor`.
  // Returns how many went.
  int BreakDragon(Item only, int minColor) {
    int yield = 0;
    const size_t broken = std::erase_if(list, [&](const Item& item) {
      if ((only && item != only) || !item->InBag() || item->qua > minColor) return false;
      const std::optional<int> value = item->BreakValue();
      yield = SafeAdd(yield, value.value_or(0));
      return value.has_value();
    });
    if (broken == 0) return 0;
    if (yield > 0) PayBreakDown(Vo::kKind, yield);
    event_updateList.Invoke();
    return static_cast<int>(broken);
  }

  bool SellDragon(const Item& item) { return item && BreakDragon(item, item->qua) > 0; }

  void SortDragon() {
    std::ranges::stable_sort(
        list, [](const Item& a, const Item& b) { return std::is_lt(CompareDragon(a, b)); });
    event_updateList.Invoke();
  }

  static auto CompareDragon(const Item& a, const Item& b) {
    return std::tie(a->type, a->qua, a->level) <=> std::tie(b->type, b->qua, b->level);
  }

  BasePro CalcHeroDragon() const {
    BasePro sum;
    for (const Item& item : GetDragonUsed()) sum.AddValue(*item);
    return sum;
  }

  List list;

  // Membership, order or places changed.
  static inline EventType<> event_updateList;
  static inline EventType<const Item&> event_updateVo;
  // The sum of what is worn changed.
  static inline EventType<> event_DragonChange;

 private:
  static bool Beats(const Item& item, const Item& other) {
    return !other || item->qua > other->qua;
  }

  bool Owns(const Item& item) const { return std::ranges::find(list, item) != list.end(); }

  void PutInBag(const Item& item) {
    item->pos = EQUIP_POS::bag;
    item->Calculate();
    MoveBack(item);
  }

  static void AnnounceSlotChange(const Item& item) {
    event_DragonChange.Invoke();
    event_updateVo.Invoke(item);
    event_updateList.Invoke();
  }
};
