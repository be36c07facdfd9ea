/*
 * Keeps the hero's worn items in one list, searched by slot type, and derives stats and skills
 * from it. Changes to that set raise crgEvent_EquipChange. Changes to a slot arrive through
 * ForgeMould's events; the worn items are recalculated first and the news passed on afterwards, so
 * listeners read the new stats.
 */
#include "equipment/worn_equipment.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables.h"
#include "core/messages.h"
#include "equipment/slots.h"
#include "save/wallet.h"

void EquipMould::Init() {
  ForgeMould::crgEvent_updateVo.Add(this, &EquipMould::ForgeUpdate);
  ForgeMould::crgEvent_changeList.Add(this, &EquipMould::AllForgeUpdate);
}

const Base_equip_skill* EquipMould::GetEquipSkillDg(int id, int level, bool default_data) {
  return ConfigData::equipSkillDic.Find({id, level}, default_data);
}

std::shared_ptr<EquipVo> EquipMould::ItemInSlot(const EquipList& items, int type) {
  const auto found = std::ranges::find(items, type, &EquipVo::type);
  return found == items.end() ? nullptr : *found;
}

EquipSkillVo EquipMould::BestSkills(const EquipList& items) {
  EquipSkillVo skills;
  for (const auto& item : items) {
    if (item->skill_id <= 0) continue;
    // Asks for a default row because the result is used without a test for null.
    const Base_equip_skill* row = GetEquipSkillDg(item->skill_id, item->skill_lv, true);
    skills.SetData(row->id, row->level, row->per);
  }
  return skills;
}

bool EquipMould::IsWorn(const std::shared_ptr<EquipVo>& vo) const {
  // Compares pointers, so an equal but separate item does not count as worn.
  return std::ranges::find(list, vo) != list.end();
}

std::shared_ptr<EquipVo> EquipMould::Change_Data_EM(std::shared_ptr<EquipVo> vo) {
  if (!vo || IsWorn(vo)) return nullptr;
  std::shared_ptr<EquipVo> takenOff = CurEquipUsed_EM(vo->type);
  // Taking the old item out first keeps one item a slot. For an empty slot takenOff is null and
  // nothing is erased.
  std::erase(list, takenOff);
  // The slot may have been refined or starred while the item was on offer.
  vo->Calculate();
  list.push_back(std::move(vo));
  crgEvent_EquipChange.Invoke();
  return takenOff;
}

void EquipMould::SellEquip_EM(const std::shared_ptr<EquipVo>& vo, bool showMsg) {
  if (!vo || IsWorn(vo)) return;
  GameMould::Ist().Add_Gold(vo->price);
  if (showMsg) MessageModel::Show(fmt::format("获得{0}金币", vo->price));
}

void EquipMould::PutData(EquipList items) {
  list = std::move(items);
  crgEvent_EquipChange.Invoke();
}

BasePro EquipMould::CalcHeroEquip_EM() const {
  BasePro sum;
  for (const auto& item : list) sum.AddValue(*item);
  return sum;
}

void EquipMould::ForgeUpdate(const ForgeVo& fvo) {
  const std::shared_ptr<EquipVo> item = CurEquipUsed_EM(fvo.type);
  // A slot with nothing worn changes no stats, so no event is raised.
  if (!item) return;
  item->Calculate();
  crgEvent_EquipChange.Invoke();
  crgEvent_updateVo.Invoke(*item);
}

void EquipMould::AllForgeUpdate() {
  for (const auto& item : list) item->Calculate();
  // One event after the loop, when the whole set is up to date.
  crgEvent_EquipChange.Invoke();
}
