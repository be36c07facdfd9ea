/*
 * Lists the open tasks with their progress and reward, and hands in a completed one on a click.
 * TaskView rebuilds the cells when the list changes or the hero levels up; a single task's
 * progress goes straight to the cell that shows its id, without a rebuild. The cells keep shared
 * pointers to the model's tasks.
 */
#include "activities/views/task_view.h"

#include <fmt/format.h>

#include "activities/tasks.h"
#include "config/tables.h"
#include "core/colors.h"
#include "core/sound.h"
#include "core/views/progress.h"
#include "hero/hero.h"

namespace {

const char* IconOf(const Base_task& row) {
  // The table stores the condition as a number, which must match the order of TASK_COND_TYPE.
  // Stage has no case here and gets the general icon.
  switch (static_cast<TASK_COND_TYPE>(row.condType)) {
    case TASK_COND_TYPE::mlv: return "Icon/forge";
    case TASK_COND_TYPE::elv: return "Icon/equipment";
    case TASK_COND_TYPE::level: return "Icon/hero";
    case TASK_COND_TYPE::kill: return "Icon/power";
    default: return "Icon/task";
  }
}

// Joins the parts that are present: 10 gems, no gold and one goods entry {7, 2} give 钻石+10, then
// the name of item 7 with +2.
std::string RewardText(const Base_task& row) {
  std::vector<std::string> parts;
  if (row.gem > 0) parts.push_back(fmt::format("钻石+{0}", row.gem));
  if (row.gold > 0) parts.push_back(fmt::format("金币+{0}", row.gold));
  for (const std::vector<int>& goods : row.goods) {
    // An entry needs an id and a count; a shorter one would be read past its end.
    if (goods.size() < 2) continue;
    const std::string& name = ConfigData::goodsDic.Find(goods[0], true)->name;
    parts.push_back(fmt::format("{0}+{1}", name, goods[1]));
  }
  return fmt::format("任务奖励：{0}", fmt::join(parts, ", "));
}

}  // namespace

REGISTER_BEHAVIOUR(TaskItem);
REGISTER_BEHAVIOUR(TaskView);

void TaskItem::BindView(Binder& bind) {
  bind("icon", icon);
  bind("txt", txt);
  bind("rewardTxt", rewardTxt);
  bind("btn", btn);
  bind("btnTxt", btnTxt);
  bind("content", content);
  bind("expPro", expPro);
  bind("OnClick", &TaskItem::OnClick);
}

void TaskItem::OnEnable() { WhileShown(TaskMould::crgEvent_updateVo, &TaskItem::OnTaskChanged); }

void TaskItem::OnTaskChanged(const std::shared_ptr<TaskVo>& task) {
  // The event goes to all the cells on show, so each picks out its own task; a hidden cell has
  // none.
  if (vo && vo->id == task->id) SetData(task);
}

void TaskItem::SetData(std::shared_ptr<TaskVo> task) {
  vo = std::move(task);
  Redraw();
}

void TaskItem::SetHide(bool hide) {
  ICellList::SetHide(hide);
  if (hide) vo = nullptr;
}

void TaskItem::Redraw() {
  // Without a task the content is hidden and nothing below may touch vo.
  content->SetActive(vo != nullptr);
  if (!vo) return;
  const Base_task& row = *vo->basic;
  const bool complete = vo->IsCompete();
  icon->SetSprite(IconOf(row));
  txt->SetText(row.des);
  expPro->SetCount(vo->num, row.condNum);
  expPro->SetText("进度：" + vo->CondStr());
  rewardTxt->SetText(RewardText(row));
  btnTxt->SetText(complete ? ColorUtil::SetTextStrColor("完成", COLOR_TYPE::green) : "未完成");
  btn->SetEnabled(complete);
}

void TaskItem::OnClick() {
  // The sound confirms a task that was accepted; a refused one stays silent.
  if (TaskMould::Ist().Submit(vo)) SoundBase::PlaySound(SoundBase::buy);
}

void TaskView::BindView(Binder& bind) {
  bind("layout", layout);
  bind("emptyNote", emptyNote);
}

void TaskView::OnEnable() {
  WhileShown(TaskMould::crgEvent_updateList, &TaskView::Redraw);
  // IsListed is asked again after a level-up, as the list itself may not have changed.
  WhileShown(HeroMould::crgEvent_LevelUp, &TaskView::Redraw);
  Redraw();
}

void TaskView::Redraw() {
  cellList.Clear();
  // Sorts the model's own list in place, so it has to come before the loop walks it.
  TaskMould::Ist().SortByType();
  bool anyListed = false;
  for (const std::shared_ptr<TaskVo>& task : TaskMould::Ist().list) {
    if (!task->IsListed()) continue;
    cellList.CreateItem(*layout).SetData(task);
    anyListed = true;
  }
  // Also appears when tasks are open but none of them is listed.
  emptyNote->SetActive(!anyListed);
}
