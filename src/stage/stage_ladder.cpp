/*
 * Drives the endless round of stage fights. AutoBattle_MM starts a fight, Killed pays for the win
 * and sets a pause, and MonRelive leads from there back to AutoBattle_MM. A boss passes through
 * two states: bossNext while he waits for the next start, bossFight while he is fought. monTimer
 * holds the one pending start, so whatever starts a fight clears it first.
 */
#include "stage/stage_ladder.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/tasks.h"
#include "battle/battle.h"
#include "core/event_log.h"
#include "core/growth.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "save/wallet.h"

namespace {

constexpr int kPauseAfterWinMs = 1500;
constexpr int kBossGems = 10;
constexpr int kFirstLoggedStage = 50;
constexpr float kOrdinaryShare = 0.65F;

}  // namespace

void MonMould::Config(int stage) {
  lv = std::clamp(stage, 1, GD::MAX_STAGE);
  // Both formulas give 3020 at stage 3000, so the income does not jump there; beyond it each stage
  // adds 3 instead of 1.
  stone = exp = lv <= 3000 ? lv + 20 : 3 * lv - 5980;
}

void MonMould::NewGameInit() { ts = TimerModel::NowTime(); }

bool MonMould::HasNextStage() const { return lv < GD::MAX_STAGE; }

void MonMould::AutoBattle_MM() {
  // A pending start would otherwise break into the fight that begins now.
  TimerModel::ClearDelay(monTimer);
  const MON_STATE before = state;
  if (before == MON_STATE::bossNext) state = MON_STATE::bossFight;
  // Testing `before` rather than `state` keeps a boss who was promoted just above from being
  // treated as finished. After a boss fight the automatic mode only arms the next one, so an
  // ordinary fight comes in between.
  if (before == MON_STATE::bossFight) {
    state = autoToBoss && HasNextStage() ? MON_STATE::bossNext : MON_STATE::normal;
  }
  BattleMould::Ist().Battle_Init(state == MON_STATE::bossFight ? NewBoss() : NewMon());
  if (before != MON_STATE::normal) crgEvent_changeData.Invoke();
}

void MonMould::ChangeAuto_MM(bool val) {
  autoToBoss = val;
  if (val && state == MON_STATE::normal && HasNextStage()) state = MON_STATE::bossNext;
  crgEvent_changeData.Invoke();
}

void MonMould::BossBattle() {
  if (!HasNextStage()) return;
  state = MON_STATE::bossNext;
  crgEvent_changeData.Invoke();
}

void MonMould::BattleZWBoss_MM(const MonVo& monster) {
  TimerModel::ClearDelay(monTimer);
  // ChangeAuto_MM(false) leaves the state alone, so an armed boss has to be dropped here.
  state = MON_STATE::normal;
  ChangeAuto_MM(false);
  BattleMould::Ist().Battle_Init(monster);
}

void MonMould::PlayerBattle(const OtherPlayerVo& opponent, MON_TYPE pktype) {
  TimerModel::ClearDelay(monTimer);
  BattleMould::Ist().Battle_Init(opponent, pktype);
}

void MonMould::Killed(MON_TYPE type) {
  if (type != MON_TYPE::player) TaskMould::Ist().KillMon(static_cast<int>(type));
  // Must come before Get_Reward_MM, which pays the bonus time that RewardStageBoss adds, and at
  // the new stage's rate.
  if (type == MON_TYPE::stageBoss && HasNextStage()) RewardStageBoss();
  if (const auto& won = outcomeHandlers[type].won) won();
  Get_Reward_MM();

  TimerModel::ClearDelay(monTimer);
  monTimer = TimerModel::Delay(kPauseAfterWinMs);
  monTimer->Event_Time.Add(this, &MonMould::MonRelive);
}

void MonMould::Fail(MON_TYPE type) {
  if (const auto& lost = outcomeHandlers[type].lost) lost();
}

void MonMould::RewardStageBoss() {
  // The bonus is paid by moving the last collection back: 12 seconds since then become 42, still
  // subject to MAX_TIME.
  ts = SafeSub(ts, BONUS);
  Next_Level();
  GameMould::Ist().AddGem(kBossGems);
  MessageModel::SystemShow(fmt::format("击杀BOSS获得{0}钻石", kBossGems));
}

void MonMould::Next_Level() {
  Config(lv + 1);
  crgEvent_changeData.Invoke();
  TaskMould::Ist().TaskCond_TM(TASK_COND_TYPE::stage, lv);
  // Logs stages 50, 60, 70 and so on.
  if (lv >= kFirstLoggedStage && lv % 10 == 0) Alog::Logger(LOG_TYPE::stage, lv, "");
}

MonVo MonMould::NewMon() const {
  MonVo monster;
  monster.Config(lv);
  monster.basic.name = "小怪物";
  // Rounded up: the 612 health and 102 attack of level 10 become 398 and 67.
  for (int* stat : {&monster.mhp, &monster.atk, &monster.def, &monster.spe}) {
    *stat = CeilToInt(static_cast<float>(*stat) * kOrdinaryShare);
  }
  return monster;
}

MonVo MonMould::NewBoss() const {
  MonVo boss = MakeBoss(MON_TYPE::stageBoss, lv);
  boss.ConSp(lv);
  boss.basic.name = "BOSS";
  return boss;
}
