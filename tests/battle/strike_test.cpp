/*
 * Checks one strike at a time, with the dice fixed. Roll queues the given numbers, lets a strike d
 * once, and returns the result, while the tests also read the health and marks left on both units.
 * The order of the rolls matters: an ordinary strike uses the first for hit or miss and the second
 * for the critical, and later ones decide what follows. State stays on a and d between calls,
 * which the tests of stun, combo and heal rely on.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "support/game.h"

namespace {

using enum NumberType;

// The attacker deals 80 with a plain hit, and the defender has 1000 health.
class Strike : public testing::Test {
 protected:
  Strike() {
    BattleMould::Ist().Battle_Init(MonVo());
    Reset();
  }

  void Reset() {
    a = d = {};
    a.atk = 100;
    d.def = 20;
    a.hp = d.hp = a.mhp = d.mhp = 1000;
  }

  DemageVo Roll(const std::vector<int>& rolls, float spread = 1) {
    game.ForceRolls(rolls);
    // A single roll stands for a miss, which needs no damage spread, so none is queued.
    if (rolls.size() > 1) game.ForceFloatRolls({spread});
    return BattleMould::Ist().Attack(a, d);
  }

  Game game;
  BattleUnit a;
  BattleUnit d;
};

TEST_F(Strike, DamageFollowsTheStats) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int64_t damage;
    NumberType type = Hurt;
  };
  // Each roll is 5000, so a chance of 5000 fails and 5001 succeeds. Rates are in ten-thousandths:
  // pj 3300 ignores 33% of the defence of 20, which lifts 80 to 86, and 5000 less 2500 adds 25%,
  // which makes 100. A critical doubles the damage, and bjsh 5000 raises that to 2.5 times.
  const std::vector<Case> cases = {
      {"plain", [] {}, 80},
      {"piercing", [&] { a.equipSkill.pj = 3300; }, 86},
      {"at the critical chance", [&] { a.bj = 5000; }, 80},
      {"critical", [&] { a.bj = 5001; }, 160, Crit},
      {"critical damage", [&] { a.bj = 5001, a.equipSkill.bjsh = 5000; }, 200, Crit},
      {"critical resisted", [&] { a.bj = 5001, d.equipSkill.bjdk = 1; }, 80},
      {"bonus less reduction", [&] { a.hurt_add = 5000, d.hurt_rec = 2500; }, 100},
      {"stage boss", [&] { a.hurt_boss = 5000, d.type = MON_TYPE::stageBoss; }, 120},
      {"another boss", [&] { a.hurt_boss = 5000, d.type = MON_TYPE::petDungeon; }, 80},
      {"too weak", [&] { a.bj = 5001, d.def = 500; }, 1, Crit},
      {"piercing a huge defence",
       [&] { a.atk = 500'100, d.def = 1'000'000, a.equipSkill.pj = 5000; }, 100},
  };
  for (const Case& c : cases) {
    Reset();
    c.prepare();
    const DemageVo result = Roll({5000, 5000, 5000, 5000});
    EXPECT_EQ(result.demage, c.damage) << c.what;
    EXPECT_EQ(result.type, c.type) << c.what;
    EXPECT_EQ(d.hp, 1000 - c.damage) << c.what;
  }
  Reset();
  EXPECT_EQ(Roll({1, 0, 0, 0}, 1.05F).demage, 84);
}

TEST_F(Strike, MissesUpToAndIncludingTheDodgeChance) {
  EXPECT_EQ(Roll({0}).type, Miss);
  d.sb = 300;
  a.equipSkill.mz = 100;
  // The chance is 300 - 100 = 200, so a roll of 200 misses and 201 hits.
  EXPECT_EQ(Roll({200}).type, Miss);
  EXPECT_EQ(d.hp, 1000);
  EXPECT_EQ(Roll({201, 0, 0, 0}).type, Hurt);
}

TEST_F(Strike, ACounterNeitherMissesNorCombos) {
  d.fj = 1;
  EXPECT_EQ(Roll({1, 0, 0, 0}).fj, 1);
  // The unit that just earned a counter now strikes. Certain dodge, counter and combo on both
  // sides must have no effect on it.
  std::swap(a, d);
  d.sb = d.fj = a.equipSkill.lj = 10000;
  const DemageVo counter = Roll({0, 0, 0});
  EXPECT_EQ(counter.type, ReAtk);
  EXPECT_EQ(counter.lj + counter.fj + a.fan, 0);
}

TEST_F(Strike, AStunnedDefenderDoesNotCounter) {
  a.jh = 100;
  d.fj = 10000;
  EXPECT_EQ(Roll({1, 0, 99}).yun, 1);
  EXPECT_EQ(d.yun, 2);
  // One point of jydk lowers the chance from 100 to 99, so a roll of 99 no longer stuns. The stun
  // from the first strike still blocks the counter.
  d.equipSkill.jydk = 1;
  const DemageVo next = Roll({1, 0, 99, 0});
  EXPECT_EQ(next.yun + next.fj, 0);
}

TEST_F(Strike, AComboOutlastsAMiss) {
  a.equipSkill.lj = 100;
  EXPECT_EQ(Roll({1, 0, 99, 0, 0}).lj, 1);
  Roll({0});
  EXPECT_EQ(Roll({1, 0, 100, 0, 0}).type, ComAtk);
  EXPECT_EQ(a.liang, 0);
}

TEST_F(Strike, ThornsAlwaysAnswerAndTheHealComesOnce) {
  d.equipSkill.fs = 2600;
  d.equipSkill.hx = 500;
  d.hp = 380;
  // Each strike takes 80 and costs the attacker 20, which is 26% of 80 cut off. The defender goes
  // from 380 to 300, then to 220 and up by 50 to 270, then to 190 without a second heal.
  for (const int healed : {0, 50, 0}) EXPECT_EQ(Roll({1, 0, 0, 0}).hx_value, healed);
  EXPECT_EQ(d.hp, 190);
  EXPECT_EQ(a.hp, 940);
}

TEST_F(Strike, NothingFollowsAKillingBlow) {
  a.jh = a.equipSkill.lj = d.fj = d.equipSkill.fs = d.equipSkill.hx = 10000;
  d.hp = 79;
  // Two rolls suffice, as nothing is rolled after a death.
  const DemageVo result = Roll({1, 0});
  EXPECT_EQ(d.hp, 0);
  EXPECT_EQ(result.yun + result.fj + result.lj + result.fs_value + result.hx_value, 0);
}

}  // namespace
