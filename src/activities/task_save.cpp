/*
 * Stores each open task as its id and progress, and builds the task anew from those two on
 * loading.
 */
#include "activities/task_save.h"

#include "activities/tasks.h"
#include "core/fields.h"

namespace {

struct StoredTask {
  int id = 0;
  int progress = 0;
};

void Fields(StoredTask& task, FieldVisitor& visit) {
  visit("i", task.id);
  visit("n", task.progress);
}

Json WriteTask(const std::shared_ptr<TaskVo>& task) {
  StoredTask stored{task->id, task->num};
  return WriteFields(stored, Fields);
}

std::shared_ptr<TaskVo> ReadTask(const Json& js) {
  StoredTask stored;
  ReadFields(js, stored, Fields);
  // A stored progress of 0 makes the constructor read the present level again for tasks that wait
  // for one.
  return std::make_shared<TaskVo>(stored.id, stored.progress);
}

}  // namespace

Json TaskSve::Fsve() { return ListSection(WriteList(TaskMould::Ist().list, WriteTask)); }

void TaskSve::Load(const Json& js) {
  // Without a section the present list stays as it is.
  if (!js.IsNull()) TaskMould::Ist().list = ReadList(js["list"], ReadTask);
}

void TaskSve::Reset() { TaskMould::Ist().list.clear(); }
