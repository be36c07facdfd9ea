/*
 * Pays for the forge table's upgrades and waits for them to end. Up_Crate_Crate takes the gems and
 * stores the target level with an end time; OnTimer compares the clock with that time, and UpOk
 * makes the target the present level.
 */
#include "forge/forge_table.h"

#include "activities/tasks.h"
#include "config/tables.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "save/wallet.h"

const Base_crateLv* CrateMould::GetCrDg(int id, bool default_data) {
  return ConfigData::crateLvDic.Find(id, default_data);
}

std::array<int, 7> CrateMould::Weights(const Base_crateLv& row) {
  return {row.c0, row.c1, row.c2, row.c3, row.c4, row.c5, row.c6};
}

const Base_crateLv* CrateMould::NextRow(bool default_data) const {
  return GetCrDg(SafeAdd(lv, 1), default_data);
}

void CrateMould::Init() { TimerModel::Timer(1000).Event_Time.Add(this, &CrateMould::OnTimer); }

void CrateMould::OnTimer() {
  if (IsUpgrading() && TimerModel::NowTime() >= upTime) UpOk();
}

void CrateMould::UpOk() {
  lv = upLv;
  // Level and time are both settled before the task and the listeners hear of it.
  upTime = 0;
  TaskMould::Ist().TaskCond_TM(TASK_COND_TYPE::mlv, lv);
  crgEvent_changeData.Invoke();
}

bool CrateMould::Up_Crate_Crate() {
  const Base_crateLv* next = NextRow(false);
  // Refuses during a running upgrade and at the last level. NextRow is asked for no default, since
  // a default row would hide the end of the table.
  if (lv != upLv || !next) return false;
  if (!GameMould::Ist().Cost_Gem(next->cost)) {
    MessageModel::Show("钻石不足");
    return false;
  }
  upLv = SafeAdd(lv, 1);
  upTime = SafeAdd(TimerModel::NowTime(), next->time);
  crgEvent_changeData.Invoke();
  return true;
}

bool CrateMould::Up_Fast_Crate() {
  if (!IsUpgrading()) return false;
  UpOk();
  return true;
}
