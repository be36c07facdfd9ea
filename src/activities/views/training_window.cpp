/*
 * Builds a cell for each map that is listed, and rebuilds the list when the training's state event
 * fires or the game returns to the foreground. SetData sorts a map into locked, running, startable
 * or waiting behind another map. The cell of the running map joins the one-second timer and counts
 * down its own copy of the remaining time until the training is complete, when the reward button
 * is enabled.
 */
#include "activities/views/training_window.h"

#include <fmt/core.h>

#include "activities/training.h"
#include "activities/views/trip_display.h"
#include "config/tables.h"
#include "core/sound.h"
#include "core/views/progress.h"

REGISTER_BEHAVIOUR(Travel2Item);
REGISTER_BEHAVIOUR(Travel2View);

namespace {

EventType<>& EverySecond() { return TimerModel::Timer(1000).Event_Time; }

// A map without a picture of its own gets the first one's.
std::string SceneryOf(const Base_travel2& map) {
  const std::string own = "Training/" + std::to_string(map.id);
  return SpriteExists(own) ? own : "Training/1";
}

}  // namespace

void Travel2Item::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("timeTxt", timeTxt);
  bind("costTxt", costTxt);
  bind("pillTxt", pillTxt);
  bind("scenery", scenery);
  bind("open", open);
  bind("levelMask", levelMask);
  bind("flag", flag);
  bind("timeBar", timeBar);
  bind("startBtn", startBtn);
  bind("rewardBtn", rewardBtn);
  bind("OnClickStart", &Travel2Item::OnClickStart);
  bind("OnClickReward", &Travel2Item::OnClickReward);
}

void Travel2Item::SetData(const Base_travel2& row) {
  vo = &row;
  const int runningMap = Travel2Mould::Ist().travel_id;
  const bool locked = !Travel2Mould::IsOpen(row);
  const bool running = !locked && runningMap == row.id;
  const bool startable = !locked && runningMap == 0;

  open->SetActive(locked);
  // The mask covers a locked map, and also an open one while another map runs: with map 3 running,
  // map 1 is neither running nor startable.
  levelMask->SetActive(!running && !startable);
  startBtn->SetActive(startable);
  costTxt->SetText(startable ? fmt::format("需要{0}钻石", row.cost) : "");
  // Only the running map has a progress to show; the others show their yield in its place.
  timeBar->SetEnable(running);
  rewardBtn->SetActive(running);
  ShowFull(*timeBar, "");
  // Drops the subscription of an earlier call first; otherwise a cell that is set again could tick
  // twice, or tick for a map that is not running.
  EverySecond().Remove(this, &Travel2Item::OnTimer);
  if (running) ShowRunning();

  nameTxt->SetText(fmt::format("{0} Lv.{1}", row.name, row.start));
  timeTxt->SetText(fmt::format("历练时间:{0}", TimerModel::TimeShow(row.time)));
  pillTxt->SetText(fmt::format("{0}～{1}", row.min, row.max));
  pillTxt->Parent()->SetActive(!running);
  scenery->SetSprite(SceneryOf(row));
  flag->SetActive(Travel2Mould::IsBest(row));
}

void Travel2Item::ShowRunning() {
  // Read afresh on each redraw, as OnTimer merely subtracts from this copy.
  times = Travel2Mould::Ist().SecondsLeft();
  EverySecond().Add(this, &Travel2Item::OnTimer);
  // Draws the bar now rather than a second later.
  OnTimer();
  rewardBtn->SetEnabled(false);
}

void Travel2Item::SetHide(bool hide) {
  // Without a row, OnTimer and OnClickStart return early, so a hidden cell neither counts down nor
  // starts a training.
  if (hide) vo = nullptr;
  ICellList::SetHide(hide);
}

void Travel2Item::OnClickStart() {
  if (vo) Travel2Mould::Ist().StartTravel(*vo);
}

void Travel2Item::OnClickReward() { Travel2Mould::Ist().GetReward(); }

void Travel2Item::OnDisable() { EverySecond().Remove(this, &Travel2Item::OnTimer); }

void Travel2Item::OnTimer() {
  const Travel2Mould& training = Travel2Mould::Ist();
  // A redraw earlier in the same tick may have given this cell another map.
  if (!vo || vo->id != training.travel_id) return;
  if (!training.isComplete) return CountDown(*timeBar, times, vo->time, "正在历练:");
  ShowFull(*timeBar, "已完成");
  rewardBtn->SetEnabled(true);
}

void Travel2View::BindView(Binder& bind) {
  bind("timeTxt", timeTxt);
  bind("layout", layout);
}

void Travel2View::OnEnable() {
  WhileShown(Travel2Mould::event_state, &Travel2View::Redraw);
  // The event reports later changes; this call draws the state at opening.
  Redraw();
  SoundBase::PlaySound(SoundBase::openWindows);
}

void Travel2View::OnPause(bool paused) {
  // The countdown stood still in the background, but the training went on.
  if (!paused) Redraw();
}

void Travel2View::Redraw() {
  cellList.Clear();
  for (const Base_travel2* map : ConfigData::travel2List) {
    if (Travel2Mould::IsListed(*map)) cellList.CreateItem(*layout).SetData(*map);
  }
  timeTxt->SetText(StartsLeftText(Travel2Mould::Ist()));
}
