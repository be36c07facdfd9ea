/*
 * Chooses the next fight each time PickNext is called, and learns of the results through the
 * battle-over event. A defeat sets a time before which that kind of enemy is not tried again, and
 * Dares compares it with the clock. Challenges to other players do not consult it.
 */
#include "campaign/fights.h"

#include "battle/battle.h"
#include "campaign/gates.h"
#include "core/timers.h"
#include "dungeons/dungeons.h"
#include "pets/spirit_field.h"
#include "pk/duels.h"
#include "stage/stage_ladder.h"

namespace {

// Seconds after a defeat.
constexpr int kStageBossPause = 30;
constexpr int kOtherPause = 300;

bool ChallengePlayer() {
  if (!HasLevel(OpenMould::pk_lv) || PkMould::today_cre <= 0) return false;
  // Done before the slots are read, so that the choice is made from the refreshed list.
  if (PkMould::flash_player > 0) PkMould::FlashData_PM();
  for (const PkMould::Slot& slot : PkMould::Slots()) {
    if (!slot.player) continue;
    PkMould::Ist().Pk(slot.player);
    return true;
  }
  return false;
}

}  // namespace

bool CanTakeNextField() {
  const FarmMould& field = FarmMould::Ist();
  // Strictly above: a guardian of strength 20 needs the ladder to stand at 21.
  return HasLevel(OpenMould::pet_lv) && !field.CheckMaxLv() &&
         MonMould::Ist().lv > field.farm->diff;
}

// The event holds a pointer to this object, so the destructor has to take it off again.
Fights::Fights() { BattleMould::crgEvent_battle_over.Add(this, &Fights::OnFightOver); }

Fights::~Fights() { BattleMould::crgEvent_battle_over.Remove(this, &Fights::OnFightOver); }

void Fights::PickNext() {
  const BattleMould& battle = BattleMould::Ist();
  // An undecided fight with an ordinary monster may be broken off for something better.
  if (!battle.IsDecided() && battle.monster.type != MON_TYPE::ordinary) return;
  // The order is the priority. The first that starts ends the chain, and the ladder's boss gets
  // its turn only when none did.
  if (EnterDungeon<PetBossMould>() || EnterDungeon<ZWBossMould>() ||
      EnterDungeon<XianHunBossMould>() || ChallengeField() || ChallengePlayer()) {
    return;
  }
  MonMould& ladder = MonMould::Ist();
  if (!ladder.autoToBoss && Dares(MON_TYPE::stageBoss)) ladder.ChangeAuto_MM(true);
}

void Fights::OnFightOver(bool won) {
  if (won) return;
  ++defeats_;
  const MON_TYPE enemy = BattleMould::Ist().monster.type;
  const int pause = enemy == MON_TYPE::stageBoss ? kStageBossPause : kOtherPause;
  // After a defeat at 1000, a stage boss is left until 1030 and any other kind until 1300.
  nextTry_[enemy] = TimerModel::NowTime() + pause;
}

// An enemy that has not won yet gets an entry of 0 here, so it is dared at once.
bool Fights::Dares(MON_TYPE enemy) { return TimerModel::NowTime() >= nextTry_[enemy]; }

template <class Dungeon>
bool Fights::EnterDungeon() {
  if (Dungeon::num <= 0 || !Dares(Dungeon::kMonsterType)) return false;
  const auto* row = Dungeon::GetCrDg(HeroMould::HeroLev(), false);
  return row && HasLevel(row->level) && Dungeon::Ist().IntoDungeon();
}

bool Fights::ChallengeField() {
  return CanTakeNextField() && Dares(MON_TYPE::spiritField) && FarmMould::Ist().IntoDungeon_FM();
}
