#pragma once

#include "config/rows.h"

// The goods that are no stacks: six currencies, and two labels for reward lists.
enum G_TYPE_ID {
  GEM_ID = 1,
  GOLD_ID = 2,
  EXP_ID = 3,    // hero experience, only a label
  MEX_ID = 4,    // make experience, only a label
  STONE_ID = 5,  // iron
  PG_ID = 8,     // spirit herbs
  RS_ID = 10,    // war-pattern crystals
  PU_ID = 20,    // advancement pills
};

// A count of one kind of goods: a stack in the bag, or a reward.
struct GoodsVo {
  GoodsVo(int goodsId, int n);

  void AddNum(int n);
  void DecNum(int n);
  void SetNum(int n) { num = n; }

  int id;
  int num;
  // Never null: an unknown id has the blank row.
  const Base_goods* basic;
};
