/*
 * Looks up the row once, at construction, so assigning id later does not update basic.
 */
#include "items/goods.h"

#include "engine/numbers.h"
#include "items/bag.h"

GoodsVo::GoodsVo(int goodsId, int n)
    : id(goodsId), num(n), basic(GoodsMould::GetCrDg(goodsId, true)) {}

void GoodsVo::AddNum(int n) { num = SafeAdd(num, n); }

void GoodsVo::DecNum(int n) { num = SafeSub(num, n); }
