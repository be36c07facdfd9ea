/*
 * Keeps the table of sign-in gifts, from which Reward pays.
 */
#include "activities/sign_in.h"

#include <array>

#include "activities/views/sign_in_window.h"
#include "items/bag.h"

std::optional<GoodsVo> SignModl::GoodsOf(int d) {
  constexpr std::array<std::pair<int, int>, DAYS> kGifts = {
      {{GEM_ID, 50}, {RS_ID, 100}, {GEM_ID, 80}, {RS_ID, 200}, {GEM_ID, 100}, {RS_ID, 300}}};
  // Must come before the cast, which would turn -1 into a huge index past the end of the table.
  if (d < 0 || d >= DAYS) return std::nullopt;
  const auto [id, count] = kGifts[static_cast<size_t>(d)];
  return GoodsVo(id, count);
}

void SignModl::Reward(int d) {
  if (const auto goods = GoodsOf(d)) GoodsMould::Ist().PutData_GM(*goods);
}

void SignCnt::OpenCrateGwin() { view.OpenWithSound(); }
