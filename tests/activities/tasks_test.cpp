/*
 * Feeds progress into the task list and hands finished tasks in, checking texts, rewards and the
 * written save. Each test puts its table rows in place before loading a save whose tasks refer to
 * them by id. TaskCond_TM raises the progress, and a submission pays, replaces the task by its
 * successors and saves. Tasks can also be held back by the hero's level or hidden from the
 * windows.
 */
#include "activities/tasks.h"

#include "config/tables.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr const char* kTaskLine = "MainWin::OnClickSummitTask";

Base_task Row(int id, const char* text, TASK_COND_TYPE condition, int target) {
  Base_task row;
  row.id = id;
  row.des = text;
  row.condType = static_cast<int>(condition);
  row.condNum = target;
  return row;
}

void Put(const Base_task& row) { ConfigData::taskDic.Put(row.id, row); }

TEST(Tasks, LevelsReplaceTheProgressAndKillsAddToIt) {
  Game game;
  Put(Row(1, "锻造", TASK_COND_TYPE::mlv, 6));
  Put(Row(2, "击杀", TASK_COND_TYPE::kill, 10));
  StartFromSave(game, R"("Task":{"list":[{"i":1,"n":4},{"i":2,"n":3}]})");
  struct Report {
    TASK_COND_TYPE type;
    int value;
    const char* progress;
  };
  TaskMould& tasks = TaskMould::Ist();
  // A level report sets the progress and a kill report adds to it, both capped at the target: 4
  // becomes 5, then 7 counts as 6, while kills go 3 + 5 = 8 and then 13 counts as 10. A later
  // level of 2 does not lower the 6.
  for (const Report report :
       {Report{TASK_COND_TYPE::mlv, 5, "5/6 3/10"}, Report{TASK_COND_TYPE::kill, 5, "5/6 8/10"},
        Report{TASK_COND_TYPE::mlv, 7, "6/6 8/10"}, Report{TASK_COND_TYPE::mlv, 2, "6/6 8/10"},
        Report{TASK_COND_TYPE::kill, 5, "6/6 10/10"}}) {
    tasks.TaskCond_TM(report.type, report.value);
    EXPECT_EQ(tasks.list[0]->CondStr() + " " + tasks.list[1]->CondStr(), report.progress);
  }
}

TEST(Tasks, HandingInPaysOpensTheSuccessorsAndSaves) {
  Game game;
  Base_task first = Row(1, "第一件", TASK_COND_TYPE::kill, 1);
  first.gold = 1234;
  first.gem = 5;
  first.goods = {{11, 3}, {12}};
  first.next_tasks = {2, 3};
  Put(first);
  Put(Row(2, "第二件", TASK_COND_TYPE::level, 20));
  Put(Row(3, "第三件", TASK_COND_TYPE::kill, 9));
  StartFromSave(game, HeroOfLevel(7) + R"(,"Task":{"list":[{"i":1,"n":1}]})");
  EXPECT_TRUE(game.Shows("第一件(完成)"));
  game.Press("MainWin::OnClickTaskView");
  EXPECT_TRUE(game.Shows("任务奖励：钻石+5, 金币+1234, " + GoodsVo(11, 3).basic->name + "+3"));

  // The shared pointer keeps the task alive after it has left the list, so that it can be
  // submitted again below.
  const std::shared_ptr<TaskVo> handedIn = TaskMould::Ist().list.front();
  game.Press("TaskItem::OnClick");
  EXPECT_TRUE(game.Toasted("提交任务，金币 + 1,234，钻石 + 5"));
  // A level task starts from the level already reached, here 7, whereas the kill task beside it
  // starts at 0.
  EXPECT_TRUE(game.Shows("进度：7/20"));
  EXPECT_EQ(WrittenSave()["Task"].Dump(), R"({"list":[{"i":2,"n":7},{"i":3,"n":0}]})");
  // Both are refused: the first because it is no longer in the list, the second because it stands
  // at 7 of 20. The sums below show that neither paid.
  EXPECT_FALSE(TaskMould::Ist().Submit(handedIn));
  EXPECT_FALSE(TaskMould::Ist().Submit(TaskMould::Ist().list.front()));
  EXPECT_EQ(GameMould::Ist().gold.Num(), 1234);
  EXPECT_EQ(GameMould::task_gem, 5);
  EXPECT_EQ(GoodsMould::Ist().GetNum(11), 3);
}

TEST(Tasks, OneAboveTheHerosLevelWaitsForTheLevel) {
  Game game;
  Base_task later = Row(1, "以后再说", TASK_COND_TYPE::kill, 1);
  // Its progress is already complete, so the level is the one thing holding it back.
  later.lv = 2;
  Put(later);
  StartFromSave(game, R"("Task":{"list":[{"i":1,"n":1}]})");
  EXPECT_FALSE(game.Shows("(完成)"));
  game.Press(kTaskLine);
  EXPECT_TRUE(game.Shows("暂时没有新的任务"));

  // Adding the whole limit brings the next level, and the window that is already open must show
  // the task without being reopened.
  HeroMould::Ist().data->AddExp(HeroMould::Ist().data->exp_lim);
  EXPECT_TRUE(game.Shows("以后再说(完成)"));
  EXPECT_TRUE(game.CanPress("TaskItem::OnClick"));
}

TEST(Tasks, TheLineLetsGoOfATaskThatHasNoSuccessor) {
  Game game;
  Put(Row(1, "最后一件", TASK_COND_TYPE::kill, 1));
  Base_task secret = Row(2, "秘密", TASK_COND_TYPE::kill, 9);
  secret.hide = 1;
  Put(secret);
  StartFromSave(game, R"("Task":{"list":[{"i":1,"n":1},{"i":2,"n":1}]})");
  game.Press(kTaskLine);
  // The hidden task is still in the list; it is merely left out of the task line and the window.
  EXPECT_EQ(TaskMould::Ist().list.size(), 1U);
  EXPECT_FALSE(game.Shows("最后一件"));
  game.Press("MainWin::OnClickTaskView");
  EXPECT_FALSE(game.Shows("秘密"));
}

}  // namespace
