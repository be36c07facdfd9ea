/*
 * Sets up a fight between two BattleUnit values, resolves single blows and decides the result.
 * Battle_Init builds the enemy, and OpenFight pairs it with a freshly built hero and schedules
 * StartAttack. Attack changes both units and returns what happened as a DemageVo; Turn_End runs
 * down the effects and checks for a death. Once a fight is decided, Attack and Turn_End do nothing
 * until OpenFight clears the flag.
 */
#include "battle/battle.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "pets/pet.h"
#include "pk/opponent.h"
#include "stage/stage_ladder.h"
#include "stage/views/death_dialog.h"

namespace {

constexpr int kStartDelayMs = 500;
// The end of the running turn takes one of the two.
constexpr int kEffectTurns = 2;
constexpr float kSelfHealBelow = 0.3F;

// 64 bits wide, so that any bonus can be added to it.
int64_t Roll() { return RandomInt(0, BasePro::M); }

float Rate(int64_t tenThousandths) { return static_cast<float>(tenThousandths) / BasePro::MF; }

int64_t Share(int64_t amount, int tenThousandths) { return amount * tenThousandths / BasePro::M; }

int64_t RollDamage(const BattleUnit& a, const BattleUnit& d, bool critical) {
  // With `atk` 100, `def` 40 and `pj` at half of BasePro::M, the base is 100 - (40 - 20) = 80. A
  // critical blow without `bjsh` doubles it to 160, which the random factor alone spreads from 152
  // to 168.
  int64_t base = a.atk - (d.def - Share(d.def, a.equipSkill.pj));
  if (critical) base = Saturate<int64_t>((Rate(a.equipSkill.bjsh) + 2) * static_cast<float>(base));

  const float modified = (Rate(int64_t{a.hurt_add} - d.hurt_rec) + 1) * static_cast<float>(base);
  int damage = RoundToInt(modified * RandomFloat(0.95F, 1.05F));
  if (d.type == MON_TYPE::stageBoss) {
    damage = RoundToInt((Rate(a.hurt_boss) + 1) * static_cast<float>(damage));
  }
  // A defence above the attack gives a negative figure, yet a hit still costs at least 1.
  return std::max(damage, 1);
}

void RollCombo(BattleUnit& a, DemageVo& result) {
  // A counterblow starts no combo. The `liang` set from this makes Attack label the unit's next
  // hit as ComAtk.
  const bool again = a.equipSkill.lj >= 1 && a.fan == 0 && Roll() < a.equipSkill.lj;
  a.liang = result.lj = again ? 1 : 0;
}

void RollStunOrCounter(BattleUnit& a, BattleUnit& d, DemageVo& result) {
  // `jydk` raises the roll: with `jh` 3000 and `jydk` 1000, rolls below 2000 stun. The branches
  // exclude each other, and a counterblow cannot itself be countered.
  if (Roll() + d.equipSkill.jydk < a.jh) {
    d.yun = kEffectTurns;
    result.yun = 1;
  } else if (a.fan >= 1) {
    result.type = NumberType::ReAtk;
    a.fan = 0;
  } else if (Roll() < d.fj && d.yun == 0) {
    d.fan = kEffectTurns;
    result.fj = 1;
  }
}

void ApplyThorns(BattleUnit& a, const BattleUnit& d, DemageVo& result) {
  if (d.equipSkill.fs < 1) return;
  result.fs_value = Share(result.demage, d.equipSkill.fs);
  // Not held at 0 here; Turn_End treats 0 and below as a death.
  a.hp = SafeSub(a.hp, result.fs_value);
}

void ApplySelfHeal(BattleUnit& d, DemageVo& result) {
  if (d.equipSkill.hx < 1 || d.isRecoverHp) return;
  // With `mhp` 1000, 250 left triggers the heal and 350 does not. It comes once per fight, as
  // `isRecoverHp` stays set.
  if (static_cast<float>(d.hp) >= static_cast<float>(d.mhp) * kSelfHealBelow) return;
  result.hx_value = Share(d.mhp, d.equipSkill.hx);
  d.hp += result.hx_value;
  d.isRecoverHp = true;
}

}  // namespace

BattleMould::BattleMould() { Relive::crgEvent_relive.Add(this, &BattleMould::HeroRelive); }

BattleUnit BattleMould::CreateUnit(const HeroVo& vo, const std::string& nickname) {
  BattleUnit unit;
  unit.AddValue(vo);
  unit.kind = UNIT_KIND::hero;
  unit.name = nickname.empty() ? vo.name : nickname;
  unit.level = vo.level;
  unit.icon = vo.body;
  unit.hp = unit.mhp;
  unit.equipSkill = vo.equipSkill;
  return unit;
}

BattleUnit BattleMould::CreateUnit(const MonVo& vo) {
  BattleUnit unit;
  unit.AddValue(vo);
  unit.kind = UNIT_KIND::monster;
  unit.type = static_cast<MON_TYPE>(vo.basic.type);
  unit.name = vo.basic.name;
  unit.level = vo.basic.level;
  unit.icon = vo.basic.icon;
  unit.hp = unit.mhp;
  return unit;
}

BattleUnit BattleMould::CreateUnit(const OtherPlayerVo& vo, MON_TYPE pktype) {
  BattleUnit unit = CreateUnit(*vo.hero, vo.ShownName());
  unit.kind = UNIT_KIND::player;
  unit.type = pktype;
  unit.pet_id = vo.pet->body;
  return unit;
}

void BattleMould::Battle_Init(const MonVo& enemy) { OpenFight(CreateUnit(enemy)); }

void BattleMould::Battle_Init(const OtherPlayerVo& opponent, MON_TYPE pktype) {
  OpenFight(CreateUnit(opponent, pktype));
}

void BattleMould::OpenFight(BattleUnit enemy) {
  hero = CreateUnit(*HeroMould::Ist().data, ConfigManager::nickname);
  monster = std::move(enemy);
  decided_ = false;
  // The flag is true against a monster, and against a player when the hero's `spe` is equal or
  // higher.
  crgEvent_battle_start.Invoke(monster.kind != UNIT_KIND::player || hero.spe >= monster.spe);

  // Cancels a start still pending from an earlier fight, which would otherwise set this one off
  // too early.
  TimerModel::ClearDelay(monTimer);
  monTimer = TimerModel::Delay(kStartDelayMs);
  monTimer->Event_Time.Add(this, &BattleMould::StartAttack);
}

DemageVo BattleMould::Attack(BattleUnit& a, BattleUnit& d) const {
  DemageVo result;
  if (decided_) return result;
  // With `sb` 2000 and `mz` 500, rolls up to 1500 miss. A counterblow does not miss.
  if (Roll() + a.equipSkill.mz <= d.sb && a.fan < 1) return result;

  const bool critical = Roll() + d.equipSkill.bjdk < a.bj;
  result.type = critical ? NumberType::Crit : NumberType::Hurt;
  if (a.liang == 1) result.type = NumberType::ComAtk;
  result.demage = RollDamage(a, d, critical);
  d.hp = std::max<int64_t>(SafeSub(d.hp, result.demage), 0);
  // A killing blow ends here, so the dead unit neither counters, returns damage nor heals.
  if (d.hp == 0) return result;

  RollCombo(a, result);
  RollStunOrCounter(a, d, result);
  ApplyThorns(a, d, result);
  ApplySelfHeal(d, result);
  return result;
}

void BattleMould::Turn_End() {
  if (decided_) return;
  hero.BuffTurnEnd();
  monster.BuffTurnEnd();
  // The hero is checked first, so a turn in which both fall counts as a loss.
  if (hero.hp <= 0) {
    MonMould::Ist().Fail(monster.type);
    Battle_End(false);
    Relive::Show("挑战失败", "复活");
  } else if (monster.hp <= 0) {
    MonMould::Ist().Killed(monster.type);
    Battle_End(true);
  }
}

void BattleMould::Battle_End(bool win) {
  state = BATTLE_STATE::stop;
  decided_ = true;
  crgEvent_battle_over.Invoke(win);
}

void BattleMould::HeroRelive() {
  MonMould::Ist().ChangeAuto_MM(false);
  MonMould::Ist().AutoBattle_MM();
}
