#include "activities/tasks.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables.h"
#include "core/colors.h"
#include "core/number_text.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

constexpr int kFirstTask = 101;
constexpr int kMainTaskType = 1;

}  // namespace

TaskVo::TaskVo(int _id, int _num) : id(_id), num(_num), basic(&TaskMould::GetCrDg(_id)) {
  if (num == 0) NewTaskCond();
}

void TaskVo::NewTaskCond() {}

bool TaskVo::IsCompete() const { return num >= basic->condNum; }

bool TaskVo::IsListed() const { return basic->hide < 1; }

std::string TaskVo::CondStr() const { return fmt::format("{0}/{1}", num, basic->condNum); }

const Base_task& TaskMould::GetCrDg(int id) { return *ConfigData::taskDic.Find(id, true); }

void TaskMould::NewGame_Task() { list.push_back(std::make_shared<TaskVo>(kFirstTask, 0)); }

void TaskMould::TaskCond_TM(TASK_COND_TYPE type, int num) {
  const bool isLevel = type >= TASK_COND_TYPE::mlv && type <= TASK_COND_TYPE::stage;
  for (const std::shared_ptr<TaskVo>& task : list) {
    const Base_task& row = *task->basic;
    if (row.condType != static_cast<int>(type) || task->num >= row.condNum) continue;
    task->num = std::min(isLevel ? num : SafeAdd(task->num, num), row.condNum);
    crgEvent_updateVo.Invoke(task);
  }
}

bool TaskMould::Submit(std::shared_ptr<TaskVo> vo) {
  const auto place = std::ranges::find(list, vo);
  if (place == list.end() || !vo->IsCompete()) return false;
  list.erase(place);
  Pay(*vo->basic);
  for (const int id : vo->basic->next_tasks) {
    crgEvent_updateVo.Invoke(list.emplace_back(std::make_shared<TaskVo>(id, 0)));
  }
  crgEvent_updateList.Invoke();
  SaveDataModel::Ist().SaveGame();
  return true;
}

void TaskMould::Pay(const Base_task& row) {
  GameMould::Ist().Add_Gold(row.gold);
  GameMould::Ist().AddTaskGem(row.gem);
  std::string toast = "提交任务";
  if (row.gold > 0) toast += "，金币 + " + NumberUtil::Grouped(row.gold);
  if (row.gem > 0) toast += "，钻石 + " + std::to_string(row.gem);
}

void TaskMould::SortByType() {
  std::ranges::stable_sort(list, {}, [](const auto& task) { return task->basic->type; });
}

void TaskMould::Set_Data(List tasks) {
  list = std::move(tasks);
  crgEvent_updateList.Invoke();
}

int TaskMould::TaskId() const {
  const auto task =
      std::ranges::find(list, kMainTaskType, [](const auto& open) { return open->basic->type; });
  return task == list.end() ? 0 : (*task)->id;
}

bool TaskMould::MainTaskState() const {
  const auto task = std::ranges::find_if(list, &TaskVo::IsListed);
  return task != list.end() && (*task)->IsCompete();
}
