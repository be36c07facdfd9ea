/*
 * Counts the seconds of play and routes gem rewards and payments to the balances of the wallet.
 */
#include "save/wallet.h"

#include "core/timers.h"
#include "engine/engine.h"

void GameMould::Init() { TimerModel::Timer(1000).Event_Time.Add(this, &GameMould::OnTimer); }

void GameMould::OnTimer() { lastTime = SafeAdd(lastTime, 1); }

// After a load startTime may be negative: 20 - (-480) gives 500 seconds.
double GameMould::SecondsPlayed() { return Engine::GameTime() - startTime; }

void GameMould::AddTaskGem(int n) {
  // Counted before AddGem, whose update event then finds both numbers current.
  task_gem = SafeAdd(task_gem, n);
  AddGem(n);
}

bool GameMould::CostCC(int type, int n) {
  switch (type) {
    case 1: return Cost_Gem(n);
    case 2: return CostGold(n);
    case 5: return Cost_Stone(n);
    // An unknown id looks to the caller like a cost that is not covered.
    default: return false;
  }
}
