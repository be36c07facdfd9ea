#pragma once

#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "items/goods.h"
#include "items/reward_entry.h"

// The bag. Everything that grants or charges goods comes through here, currencies included.
class GoodsMould : public Singleton<GoodsMould> {
 public:
  static const Base_goods* GetCrDg(int id, bool default_data);
  // A reward for each pair of id and count.
  static std::vector<MixVo> Show_Goods(const std::vector<std::vector<int>>& ids);

  // Credits a currency to the wallet; false for any other goods.
  bool Special_Goods_GM(const GoodsVo& vo);
  // These three raise no event.
  void Add_Data_GM(const GoodsVo& vo);
  void Add_Data_GM(int id, int num) { Add_Data_GM(GoodsVo(id, num)); }
  void Add_Data_GM(const MixVo& vo);
  void PutData_GM(const GoodsVo& vo);
  // Takes only the goods: the other kinds of reward are the caller's business.
  void Add_List_GM(const std::vector<MixVo>& d);
  void Add_List_GM(const std::vector<GoodsVo>& d);
  void PutData(std::vector<GoodsVo> stacks);

  // Both take nothing and return false unless one stack covers the amount.
  bool UseGoods(int id, int num);
  bool SellGoods(int id, int num);

  // Of the currencies only gems are counted here.
  int GetNum(int id);
  // Valid until the bag next changes.
  GoodsVo* GetData_GM(int id);
  // Highest id first.
  std::vector<GoodsVo> Get_ListByType(int type) const;

  std::vector<GoodsVo> list;
  static inline EventType<> crgEvent_changeList;

 private:
  template <class Entry>
  void AddAll(const std::vector<Entry>& entries);
  void TakeFrom(GoodsVo& stack, int num);
};
