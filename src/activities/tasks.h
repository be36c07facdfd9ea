#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/rows.h"
#include "core/event.h"
#include "core/singleton.h"

// Forge-table level, making level, hero level, stage, monsters killed.
enum class TASK_COND_TYPE { none, mlv, elv, level, stage, kill };

// An open task.
class TaskVo {
 public:
  // A progress of 0 is read from the game.
  TaskVo(int _id, int _num);

  bool IsCompete() const;
  // Whether the task window lists it.
  bool IsListed() const;
  std::string CondStr() const;

  int id;
  // The progress.
  int num;
  const Base_task* basic;

 private:
  void NewTaskCond();
};

// The chain of main tasks: one that is handed in opens its successors.
class TaskMould : public Singleton<TaskMould> {
 public:
  using List = std::vector<std::shared_ptr<TaskVo>>;

  // An empty row for an unknown id.
  static const Base_task& GetCrDg(int id);

  void Init() {}
  void NewGame_Task();
  // Features report here: the value reached for a level or stage, the increase for anything else.
  void TaskCond_TM(TASK_COND_TYPE type, int num);
  void KillMon(int /*typeid*/) { TaskCond_TM(TASK_COND_TYPE::kill, 1); }
  bool IsOpen(const std::shared_ptr<TaskVo>& task) const;
  bool Submit(std::shared_ptr<TaskVo> vo);
  void SortByType();
  void Set_Data(List tasks);
  int TaskId() const;
  bool MainTaskState() const;

  List list;
  static inline EventType<> crgEvent_updateList;
  // A task was created or has progressed.
  static inline EventType<std::shared_ptr<TaskVo>> crgEvent_updateVo;

 private:
  static void Pay(const Base_task& row);
};
