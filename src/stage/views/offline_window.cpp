/*
 * Lists the rewards of a time away, one cell for each entry in the order given. The cells are
 * cleared on closing and again before filling, so a second SetData on an open window does not
 * append to the old list.
 */
#include "stage/views/offline_window.h"

#include <fmt/core.h>

#include "core/timers.h"
#include "items/views/reward_cell.h"
#include "stage/stage_ladder.h"

REGISTER_BEHAVIOUR(OffView);

void OffView::BindView(Binder& bind) {
  bind("timeTxt", timeTxt);
  bind("maxTimeTxt", maxTimeTxt);
  bind("layout", layout);
}

void OffView::OnDisable() { cellList.Clear(); }

void OffView::SetData(int t, const std::vector<MixVo>& list) {
  timeTxt->SetText(fmt::format("挂机时间：{0}", TimerModel::TimeHHMM(t)));
  cellList.Clear();
  for (const MixVo& reward : list) {
    MixItem& cell = cellList.CreateItem(*layout);
    cell.showName = true;
    cell.SetData(reward);
  }
  // Read at display time, so it is the limit of the current stage, not the span that was paid.
  maxTimeTxt->SetText(
      fmt::format("当前关卡可累积离线挂机时间：{0}", TimerModel::TimeHHMM(MonMould::MAX_TIME())));
}
