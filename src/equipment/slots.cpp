/*
 * Keeps a star and a refine level per equipment slot, sells upgrades for gems and gold, and
 * derives the bonuses. An upgrade by type fetches the record, lets it check, pay and recompute,
 * then stores it and raises the update event. Items hold copies of the resulting stats, so they
 * must be calculated again afterwards.
 */
#include "equipment/slots.h"

#include <algorithm>
#include <tuple>

#include "config/tables.h"
#include "core/attribute_text.h"
#include "core/growth.h"
#include "equipment/worn_equipment.h"
#include "save/wallet.h"

// `base_star` is declared before `next_star`, so it is already set when copied.
ForgeVo::ForgeVo() : base_star(&Table<int, Base_star>::Blank()), next_star(base_star) {}

ForgeVo::ForgeVo(int slotType, int starLevel, int refineLevel)
    : type(slotType), star(starLevel), refine(refineLevel) {
  Config();
}

void ForgeVo::Config() {
  base_star = ForgeMould::StarBasic(star, true);
  next_star = ForgeMould::StarBasic(SafeAdd(star, 1), true);
  Calculate();
}

// Refine 7 gives 35 mhp, 7 atk, 2 def (from 2.1) and 1 spe (from 1.4). The reset comes first
// because AddValue adds to what is there.
void ForgeVo::Calculate() {
  ResetValue();
  refinePro.ResetValue();
  const auto level = static_cast<float>(refine);
  refinePro.mhp = FloorToInt(level * 5.0F);
  refinePro.atk = refine;
  refinePro.def = FloorToInt(level * 0.3F);
  refinePro.spe = FloorToInt(level * 0.2F);
  AddValue(refinePro);
}

bool ForgeVo::CheckStarUp() const {
  if (star >= GD::MAX_STAR) return false;
  // Asks for null instead of the blank row, so a star level without a row can't be bought.
  const Base_star* next = ForgeMould::StarBasic(star + 1, false);
  return next && GameMould::Ist().gem.Num() >= next->cost;
}

bool ForgeVo::StarUp() {
  if (!CheckStarUp()) return false;
  // `next_star` is the row being bought; Config moves it on, so paying comes first.
  GameMould::Ist().Cost_Gem(next_star->cost);
  ++star;
  Config();
  return true;
}

// Checks the gold alone; the level cap is tested in RefineUp.
bool ForgeVo::CheckRefineUp() const {
  return GameMould::Ist().gold.Num() >= ForgeMould::RefineNeed_FM(refine);
}

bool ForgeVo::RefineUp() {
  if (refine >= GD::MAX_STREN || !CheckRefineUp()) return false;
  // The price depends on the current level, so it is taken before the level rises.
  GameMould::Ist().CostGold(ForgeMould::RefineNeed_FM(refine));
  ++refine;
  Calculate();
  return true;
}

std::string ForgeVo::GetRefineString(std::string_view space, int default_color) const {
  return ColoredLines(BaseStatLines(refinePro, {space}), default_color);
}

const Base_star* ForgeMould::StarBasic(int lv, bool default_data) {
  return ConfigData::starDic.Find(lv, default_data);
}

// Level 7 is step 2 with remainder 1, so 1008 per mille. If GD::Exp(2) were 7200, the base would
// be 1000 and the price 1018.
int64_t ForgeMould::RefineNeed_FM(int rlv) {
  // Three refine levels share a step of the growth curve, each 0.8% dearer than the one before.
  const int perMille = RoundToInt(PowFloat(1.008F, static_cast<float>(rlv % 3)) * 1000.0F);
  const int64_t base = SafeMul(GD::Exp(rlv / 3), 5) / 36;
  return SafeMul(base, perMille) / 1000 + 10;
}

std::shared_ptr<ForgeVo> ForgeMould::Get_Data_FM(int type) const {
  const auto found = std::ranges::find(list, type, &ForgeVo::type);
  // The blank record is not added to the list; changes to it are lost unless it is put back.
  return found == list.end() ? std::make_shared<ForgeVo>(type, 0, 0) : *found;
}

void ForgeMould::PutData_FM(ForgeList records) {
  list = std::move(records);
  // The whole list is in place before the first event, so listeners can look up other slots.
  for (const auto& record : list) crgEvent_updateVo.Invoke(*record);
  crgEvent_changeList.Invoke();
}

void ForgeMould::PutData_FM(const std::shared_ptr<ForgeVo>& vo) {
  if (!vo) return;
  AddData(vo);
  crgEvent_updateVo.Invoke(*vo);
}

void ForgeMould::AddData(const std::shared_ptr<ForgeVo>& vo) {
  const auto found = std::ranges::find(list, vo->type, &ForgeVo::type);
  if (found == list.end()) return list.push_back(vo);
  *found = vo;
}

// When the step refuses, nothing is stored or announced.
bool ForgeMould::Improve(int type, bool (ForgeVo::*step)()) {
  const std::shared_ptr<ForgeVo> record = Get_Data_FM(type);
  if (!((*record).*step)()) return false;
  // Storing it keeps what was paid for, also where the slot had no record before.
  PutData_FM(record);
  return true;
}

void ForgeMould::AllRefine_FM() {
  // Worn slots 1, 2 and 4 at levels 3, 3 and 5 are refined in the order 1, 2, 1, 2 until they are
  // level, if the gold lasts.
  for (int pass = 0; pass < EquipVo::kSlots; ++pass) {
    if (const auto lowest = Get_MinRefine_FM()) lowest->RefineUp();
  }
  crgEvent_changeList.Invoke();
}

// On equal levels the lower type goes first. Null if no recorded slot has an item worn.
std::shared_ptr<ForgeVo> ForgeMould::Get_MinRefine_FM() const {
  std::shared_ptr<ForgeVo> lowest;
  for (const auto& record : list) {
    if (!EquipMould::Ist().CurEquipUsed_EM(record->type)) continue;
    if (!lowest ||
        std::tie(record->refine, record->type) < std::tie(lowest->refine, lowest->type)) {
      lowest = record;
    }
  }
  return lowest;
}

int ForgeMould::Sum(int ForgeVo::*level) const {
  int sum = 0;
  for (const auto& record : list) sum = SafeAdd(sum, (*record).*level);
  return sum;
}
