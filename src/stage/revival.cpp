/*
 * Prices a death by the current stage and takes it from the wallet, unless the income buff is on.
 */
#include "stage/revival.h"

#include <algorithm>

#include "save/wallet.h"
#include "stage/income_buff.h"
#include "stage/stage_ladder.h"

int ReliveMould::ReliveCost() { return MonMould::Ist().lv * 50 + 500; }

int64_t ReliveMould::TakeLoss() {
  if (StatusMould::IsOn()) return 0;
  GameMould& wallet = GameMould::Ist();
  // Stage 10 costs 1000, but a wallet of 300 loses only 300.
  const int64_t loss = std::clamp<int64_t>(wallet.gold.Num(), 0, ReliveCost());
  wallet.CostGold(loss);
  return loss;
}
