/*
 * Adds and removes goods, sending currencies to the wallet and keeping the rest as stacks in one
 * list. Additions go through Add_Data_GM, which tries the wallet first, then an existing stack,
 * then a new one. Removals go through TakeFrom, so a stack that is used up leaves the list.
 * Listeners hear of a change through crgEvent_changeList, raised after the list is up to date.
 */
#include "items/bag.h"

#include <algorithm>
#include <iterator>

#include "config/tables.h"
#include "save/wallet.h"

const Base_goods* GoodsMould::GetCrDg(int id, bool default_data) {
  return ConfigData::goodsDic.Find(id, default_data);
}

std::vector<MixVo> GoodsMould::Show_Goods(const std::vector<std::vector<int>>& ids) {
  std::vector<MixVo> rewards;
  for (const auto& pair : ids) {
    // A row with fewer than two numbers is skipped and numbers past the second are ignored: {7, 3}
    // gives three of goods 7.
    if (pair.size() >= 2) rewards.push_back(MixVo::Goods(pair[0], pair[1]));
  }
  return rewards;
}

bool GoodsMould::Special_Goods_GM(const GoodsVo& vo) {
  GameMould& wallet = GameMould::Ist();
  switch (vo.id) {
    case GEM_ID: wallet.AddGem(vo.num); return true;
    case GOLD_ID: wallet.Add_Gold(vo.num); return true;
    case STONE_ID: wallet.Add_Stone(vo.num); return true;
    case PG_ID: wallet.Add_PetExp(vo.num); return true;
    case RS_ID: wallet.Add_Piece(vo.num); return true;
    case PU_ID: wallet.AddDan(vo.num); return true;
    default: return false;
  }
}

void GoodsMould::Add_Data_GM(const GoodsVo& vo) {
  if (Special_Goods_GM(vo)) return;
  if (GoodsVo* stack = GetData_GM(vo.id)) return stack->AddNum(vo.num);
  list.push_back(vo);
}

void GoodsMould::Add_Data_GM(const MixVo& vo) {
  if (vo.gvo) Add_Data_GM(*vo.gvo);
}

void GoodsMould::PutData_GM(const GoodsVo& vo) {
  Add_Data_GM(vo);
  crgEvent_changeList.Invoke();
}

template <class Entry>
void GoodsMould::AddAll(const std::vector<Entry>& entries) {
  // An empty batch raises no event; any other raises a single one after its last entry, so
  // listeners redraw once.
  if (entries.empty()) return;
  for (const Entry& entry : entries) Add_Data_GM(entry);
  crgEvent_changeList.Invoke();
}

void GoodsMould::Add_List_GM(const std::vector<MixVo>& d) { AddAll(d); }

void GoodsMould::Add_List_GM(const std::vector<GoodsVo>& d) { AddAll(d); }

void GoodsMould::PutData(std::vector<GoodsVo> stacks) {
  list = std::move(stacks);
  crgEvent_changeList.Invoke();
}

bool GoodsMould::UseGoods(int id, int num) {
  // An id of 0 or less counts as no cost: it succeeds and takes nothing.
  if (id <= 0) return true;
  if (id == GEM_ID || id == GOLD_ID || id == STONE_ID) return GameMould::Ist().CostCC(id, num);
  // Searches from the back for a stack that covers num alone. Stacks of 3 and 4 are not combined,
  // so a request for 5 fails.
  const auto stack = std::find_if(list.rbegin(), list.rend(), [&](const GoodsVo& held) {
    return held.id == id && held.num >= num;
  });
  if (stack == list.rend()) return false;
  TakeFrom(*stack, num);
  crgEvent_changeList.Invoke();
  return true;
}

bool GoodsMould::SellGoods(int id, int num) {
  GoodsVo* stack = GetData_GM(id);
  if (!stack || stack->num < num) return false;
  // The price must be read before TakeFrom, which may erase the stack and leave the pointer on
  // another element or past the end.
  const int gold = SafeMul(num, stack->basic->price);
  TakeFrom(*stack, num);
  GameMould::Ist().Add_Gold(gold);
  crgEvent_changeList.Invoke();
  return true;
}

void GoodsMould::TakeFrom(GoodsVo& stack, int num) {
  stack.DecNum(num);
  // The index comes from the address, so the stack must be an element of list itself and not a
  // copy. Erasing it invalidates the caller's reference.
  if (stack.num <= 0) list.erase(list.begin() + (&stack - list.data()));
}

int GoodsMould::GetNum(int id) {
  if (id <= 0) return 0;
  if (id == GEM_ID) return GameMould::Ist().gem.Num();
  const GoodsVo* stack = GetData_GM(id);
  return stack ? stack->num : 0;
}

GoodsVo* GoodsMould::GetData_GM(int id) {
  const auto stack = std::ranges::find(list, id, &GoodsVo::id);
  return stack == list.end() ? nullptr : &*stack;
}

std::vector<GoodsVo> GoodsMould::Get_ListByType(int type) const {
  std::vector<GoodsVo> stacks;
  std::ranges::copy_if(list, std::back_inserter(stacks),
                       [type](const GoodsVo& stack) { return stack.basic->type == type; });
  // Being stable, the sort keeps stacks with equal ids in their bag order.
  std::ranges::stable_sort(stacks, std::greater{}, &GoodsVo::id);
  return stacks;
}
