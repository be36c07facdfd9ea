/*
 * Keeps the open tasks and moves them along. TaskCond_TM raises the progress of those that match a
 * report, and Submit removes a finished task, pays its row, opens the tasks that the row names
 * next and saves. A new game starts this chain with one task. Progress is either a level that was
 * reached or a running count, and both the constructor and TaskCond_TM have to tell the two apart.
 */
#include "activities/tasks.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables.h"
#include "core/colors.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "forge/forge_table.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"

namespace {

constexpr int kFirstTask = 101;
constexpr int kMainTaskType = 1;

}  // namespace

TaskVo::TaskVo(int _id, int _num) : id(_id), num(_num), basic(&TaskMould::GetCrDg(_id)) {
  if (num == 0) NewTaskCond();
}

// TaskCond_TM brings only later changes, so a task about a level starts from the present one: a
// hero at level 12 who is given a task for level 10 has finished it at once. Other kinds stay at
// 0.
void TaskVo::NewTaskCond() {
  switch (static_cast<TASK_COND_TYPE>(basic->condType)) {
    case TASK_COND_TYPE::mlv: num = CrateMould::Ist().lv; break;
    case TASK_COND_TYPE::elv: num = MakeMould::Ist().level; break;
    case TASK_COND_TYPE::level: num = HeroMould::HeroLev(); break;
    case TASK_COND_TYPE::stage: num = MonMould::Ist().lv; break;
    default: break;
  }
}

bool TaskVo::IsCompete() const {
  return num >= basic->condNum && HeroMould::HeroLev() >= basic->lv;
}

bool TaskVo::IsListed() const { return basic->hide < 1 && HeroMould::HeroLev() >= basic->lv; }

std::string TaskVo::CondStr() const { return fmt::format("{0}/{1}", num, basic->condNum); }

const Base_task& TaskMould::GetCrDg(int id) { return *ConfigData::taskDic.Find(id, true); }

void TaskMould::NewGame_Task() { list.push_back(std::make_shared<TaskVo>(kFirstTask, 0)); }

void TaskMould::TaskCond_TM(TASK_COND_TYPE type, int num) {
  // Rests on the order of the enum: the kinds that report a level must stand together, from mlv to
  // stage.
  const bool isLevel = type >= TASK_COND_TYPE::mlv && type <= TASK_COND_TYPE::stage;
  for (const std::shared_ptr<TaskVo>& task : list) {
    const Base_task& row = *task->basic;
    if (row.condType != static_cast<int>(type) || task->num >= row.condNum) continue;
    // With 8 of 10 done, a count of 5 makes 13 and is cut to 10, while a reported level of 9
    // simply replaces the 8.
    task->num = std::min(isLevel ? num : SafeAdd(task->num, num), row.condNum);
    crgEvent_updateVo.Invoke(task);
  }
}

bool TaskMould::IsOpen(const std::shared_ptr<TaskVo>& task) const {
  return std::ranges::find(list, task) != list.end();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the events clear the caller's pointer
bool TaskMould::Submit(std::shared_ptr<TaskVo> vo) {
  if (!IsOpen(vo) || !vo->IsCompete()) return false;
  // Removed before the pay and the events, so that a listener that submits the same task again is
  // refused by IsOpen.
  std::erase(list, vo);
  Pay(*vo->basic);
  for (const int id : vo->basic->next_tasks) {
    crgEvent_updateVo.Invoke(list.emplace_back(std::make_shared<TaskVo>(id, 0)));
  }
  crgEvent_updateList.Invoke();
  // Saved only now, so that the save holds the removal, the pay and the new tasks together.
  SaveDataModel::Ist().SaveGame();
  return true;
}

void TaskMould::Pay(const Base_task& row) {
  GameMould::Ist().Add_Gold(row.gold);
  GameMould::Ist().AddTaskGem(row.gem);
  std::string toast = "提交任务";
  if (row.gold > 0) toast += "，金币 + " + NumberUtil::Grouped(row.gold);
  if (row.gem > 0) toast += "，钻石 + " + std::to_string(row.gem);
  MessageModel::Show(ColorUtil::SetTextStrColor(toast, COLOR_TYPE::green));
  for (const std::vector<int>& goods : row.goods) {
    // An entry needs both an id and a count, and a shorter one is skipped.
    if (goods.size() >= 2) GoodsMould::Ist().Add_Data_GM(GoodsVo(goods[0], goods[1]));
  }
}

void TaskMould::SortByType() {
  // The sort is stable, so tasks of one type keep their order. That matters because TaskId and
  // MainTaskState take the first match.
  std::ranges::stable_sort(list, {}, [](const auto& task) { return task->basic->type; });
}

void TaskMould::Set_Data(List tasks) {
  list = std::move(tasks);
  crgEvent_updateList.Invoke();
}

int TaskMould::TaskId() const {
  const auto task =
      std::ranges::find(list, kMainTaskType, [](const auto& open) { return open->basic->type; });
  // 0 means that no main task is open.
  return task == list.end() ? 0 : (*task)->id;
}

bool TaskMould::MainTaskState() const {
  // Takes the first listed task whatever its type, so the order of the list decides which one is
  // judged.
  const auto task = std::ranges::find_if(list, &TaskVo::IsListed);
  return task != list.end() && (*task)->IsCompete();
}
