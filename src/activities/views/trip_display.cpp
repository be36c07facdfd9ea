/*
 * Formats the starts left and sets a bar either to the elapsed part or to full.
 */
#include "activities/views/trip_display.h"

#include <fmt/core.h>

#include "activities/trip.h"
#include "core/views/progress.h"

std::string StartsLeftText(const Trip& trip) {
  return fmt::format("今日剩余次数:{0}", trip.StartsLeft());
}

// With `left` 900 and `length` 3600, `left` becomes 899 and the bar about 0.75; at 0 the bar stays
// as it was.
void CountDown(Progress& bar, int64_t& left, int length, const std::string& prefix) {
  left = SafeSub(left, 1);
  if (left <= 0) return;
  bar.SetBar(length > 0 ? 1 - static_cast<float>(left) / static_cast<float>(length) : 1);
  bar.SetText(prefix + TimerModel::TimeShow(left));
}

void ShowFull(Progress& bar, const std::string& caption) {
  bar.SetBar(1);
  bar.SetText(caption);
}
