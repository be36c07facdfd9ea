/*
 * Adds up the hero's final attributes and combat power from their sources, and turns experience
 * into levels and points. When equipment, rings, pets, medals, souls or relics change, their event
 * reaches a HeroMould handler, which renews that one part in data and calls Update_Hero_HM. That
 * recalculates the whole hero and then tells the listeners. Calculate starts from zero each time,
 * so the order in which the parts change does not matter.
 */
#include "hero/hero.h"

#include <algorithm>

#include "activities/tasks.h"
#include "beasts/soul.h"
#include "core/event_log.h"
#include "core/growth.h"
#include "core/messages.h"
#include "engine/numbers.h"
#include "equipment/worn_equipment.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pk/medal.h"
#include "relics/relic.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"

namespace {

constexpr int kFreePointsPerLevel = 2;
constexpr int kFirstLoggedLevel = 6;

int Boosted(int stat, int percentage) {
  // The percentage is counted in parts of MF: a tenth of MF turns 200 into 220.
  return RoundToInt((static_cast<float>(percentage) / BasePro::MF + 1) * static_cast<float>(stat));
}

// The weighted stats, raised by half of every chance, bonus and skill that counts in a fight.
int CombatPower(const HeroVo& hero) {
  const EquipSkillVo& skill = hero.equipSkill;
  double rates = 0;
  for (const int rate :
       {hero.hurt_add, hero.hurt_rec, hero.sb, hero.bj, hero.jh, hero.fj, hero.hurt_boss, skill.mz,
        skill.bjsh, skill.bjdk, skill.pj, skill.jydk, skill.hx, skill.lj, skill.fs}) {
    rates += rate;
  }
  const double stats = hero.mhp + 5.0 * hero.atk + 5.0 * hero.def + 2.0 * hero.spe;
  // Rates that add up to M raise the sum by half, so 1000 becomes 1500.
  return RoundToInt(stats * (1 + rates / (2 * BasePro::M)));
}

}  // namespace

// The level is clamped before exp_lim is worked out from it, which relies on level being declared
// first. The points keep their starting values whatever the level.
HeroVo::HeroVo(int lv) : level(std::clamp(lv, 1, GD::MAX_LV)), exp_lim(GD::HeroExp(level)) {
  Calculate();
}

int HeroVo::FromPoints(int points, float share) {
  // Ten points at a share of 2.5 give 10 * 2.5 * 20 = 500.
  return RoundToInt(static_cast<float>(points) * share * static_cast<float>(PPR));
}

const BasePro& HeroVo::LvBasic() {
  // The same at each level; a level strengthens the hero through the points that it brings.
  basic = {.mhp = 200, .atk = 20, .def = 10, .spe = 10};
  return basic;
}

void HeroVo::Calculate() {
  ResetValue();
  AddValue(LvBasic());
  AddValue(equipPro);
  AddValue(ringPro);
  AddValue(petPro.get());
  AddValue(medalPro.get());
  AddValue(xianPro);
  AddValue(godPro);
  AddValue({.phy = fp_phy, .str = fp_str, .agi = fp_agi});

  // The parts must all be added before this, since each of them may bring points and percentages.
  // Points are turned into stats first, so the percentages raise them too. A new hero without gear
  // gets 200 + 1 * 2.5 * 20 = 250 health, and likewise 30 attack, 13 defence and 12 speed. Its
  // power is 250 + 150 + 65 + 24 = 489.
  mhp = Boosted(SafeAdd(mhp, FromPoints(phy, kHealthShare)), mhp_per);
  atk = Boosted(SafeAdd(atk, FromPoints(str, kAttackShare)), atk_per);
  def = Boosted(SafeAdd(def, FromPoints(phy, kDefenceShare)), def_per);
  spe = Boosted(SafeAdd(spe, FromPoints(agi, kSpeedShare)), spe_per);
  power = CombatPower(*this);
}

void HeroVo::AddExp(int64_t val) {
  if (level >= GD::MAX_LV) {
    // At the top level experience still gathers, until it reaches ten times the limit. The check
    // comes before the addition, so the last gain may go past that.
    if (exp < 10 * exp_lim) exp = SafeAdd(exp, val);
    return HeroMould::Event_AddExp_HM();
  }
  exp = SafeAdd(exp, val);
  if (exp < exp_lim) return HeroMould::Event_AddExp_HM();

  HeroMould& model = HeroMould::Ist();
  // One gain can bring several levels: 250 against a limit of 100 leaves 150, which is then
  // measured against the limit of the next level.
  while (exp >= exp_lim && level < GD::MAX_LV) {
    exp -= exp_lim;
    exp_lim = GD::HeroExp(++level);
    for (int* points : {&fp_phy, &fp_str, &fp_agi}) *points = SafeAdd(*points, 1);
    fp = SafeAdd(fp, kFreePointsPerLevel);
    // Going from 8 to 23 in one gain reports 10 and 20 here and 23 after the loop, so that
    // listeners do not miss a round level.
    if (level % 10 == 0) model.LevelUp_HM();
  }
  model.LevelUp_HM();
  model.Update_Hero_HM();
  if (level >= kFirstLoggedLevel) Alog::Logger(LOG_TYPE::lv, level, "");
}

void HeroVo::AssignFp(int toPhy, int toStr, int toAgi) {
  // The sum is taken in 64 bits so that three large numbers cannot overflow and slip under fp.
  // Negative numbers are refused, as they would turn assigned points back into free ones.
  if (toPhy < 0 || toStr < 0 || toAgi < 0 || fp < int64_t{toPhy} + toStr + toAgi) return;
  fp -= toPhy + toStr + toAgi;
  fp_phy = SafeAdd(fp_phy, toPhy);
  fp_str = SafeAdd(fp_str, toStr);
  fp_agi = SafeAdd(fp_agi, toAgi);
  HeroMould::Ist().Update_Hero_HM();
}

void HeroVo::AssignReset() {
  // Must agree with what AddExp hands out per level: level 10 has 18 free points and 10 in each
  // attribute.
  fp = kFreePointsPerLevel * (level - 1);
  fp_phy = fp_str = fp_agi = level;
  HeroMould::Ist().Update_Hero_HM();
}

HeroMould::HeroMould() {
  EquipMould::crgEvent_EquipChange.Add(this, &HeroMould::EquipChange);
  RingMould::crgEvent_DataChange.Add(this, &HeroMould::RingChange);
  PetMould::crgEvent_DataChange.Add(this, &HeroMould::PetChange);
  PetBagMould::crgEvent_DataChange.Add(this, &HeroMould::PetChange);
  MedalMould::crgEvent_DataChange.Add(this, &HeroMould::MedalChange);
  XianHunMould::event_DragonChange.Add(this, &HeroMould::XianHunChange);
  PetEquipMould::event_DragonChange.Add(this, &HeroMould::PetEquipChange);
}

// Fetches the parts afresh, as loading a save puts a new HeroVo into data. That object starts
// without a pet, so the pet's event has to come after the hero has been loaded.
void HeroMould::Init() {
  // The pet is not among these: its event has brought it while the save was read.
  data->equipPro = EquipMould::Ist().CalcHeroEquip_EM();
  data->equipSkill = EquipMould::Ist().CalcEquipSkill();
  data->ringPro = RingMould::Ist().CalcHeroRing();
  data->medalPro = MedalMould::Ist().data;
  data->xianPro = XianHunMould::Ist().CalcHeroDragon();
  data->godPro = PetEquipMould::Ist().CalcHeroDragon();
  Update_Hero_HM();
  // Set after the first update, so that the jump in power from putting the hero together is not
  // announced.
  playing_ = true;
}

void HeroMould::EquipChange() {
  data->equipPro = EquipMould::Ist().CalcHeroEquip_EM();
  // The skills are no part of the added attributes but count in the power, so they must be renewed
  // before the update.
  data->equipSkill = EquipMould::Ist().CalcEquipSkill();
  Update_Hero_HM();
}

void HeroMould::RingChange() {
  data->ringPro = RingMould::Ist().CalcHeroRing();
  Update_Hero_HM();
}

void HeroMould::PetChange() {
  data->petPro = PetMould::Ist().pet;
  Update_Hero_HM();
}

void HeroMould::MedalChange() {
  data->medalPro = MedalMould::Ist().data;
  Update_Hero_HM();
}

void HeroMould::XianHunChange() {
  data->xianPro = XianHunMould::Ist().CalcHeroDragon();
  Update_Hero_HM();
}

void HeroMould::PetEquipChange() {
  data->godPro = PetEquipMould::Ist().CalcHeroDragon();
  Update_Hero_HM();
}

void HeroMould::Update_Hero_HM() {
  // Read before Calculate overwrites it. A fall in power is not announced.
  const int oldPower = data->power;
  data->Calculate();
  crgEvent_update.Invoke();
  if (playing_ && data->power > oldPower) MessageModel::PowerChange(oldPower, data->power);
}

void HeroMould::LevelUp_HM() {
  // Recalculates first, so that the listeners of the level event see the new attributes.
  Update_Hero_HM();
  crgEvent_LevelUp.Invoke();
  TaskMould::Ist().TaskCond_TM(TASK_COND_TYPE::level, data->level);
}

void HeroMould::ChangeFigure(int type) {
  data->body = type;
  crgEvent_ChangeFigure.Invoke();
}

bool HeroMould::BuyPointReset() {
  // A hero of level 1 has no points to give back and is refused before Cost_Gem is called.
  if (data->level < 2 || !GameMould::Ist().Cost_Gem(GameMould::RESET_GEM)) return false;
  data->AssignReset();
  return true;
}
