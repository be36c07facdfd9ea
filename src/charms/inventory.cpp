/*
 * Pays a break-down's yield into the goods bag, then reports the amount.
 */
#include "charms/inventory.h"

#include <fmt/core.h>

#include "items/bag.h"

void PayBreakDown(const CharmKind& kind, int amount) {
  GoodsMould::Ist().PutData_GM(GoodsVo(kind.goodsId, amount));
  MessageModel::Show(fmt::format(fmt::runtime(kind.brokenToast), amount));
}
