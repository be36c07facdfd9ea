#pragma once

#include <memory>

#include "config/rows.h"
#include "core/event.h"
#include "core/singleton.h"
#include "equipment/equipment.h"
#include "equipment/skills.h"

// What the hero wears: at most one item a slot. An item that is not worn is sold or dropped.
class EquipMould : public Singleton<EquipMould> {
 public:
  EquipMould() { Init(); }

  static const Base_equip_skill* GetEquipSkillDg(int id, int level, bool default_data);
  // These two also serve another player's items.
  static std::shared_ptr<EquipVo> ItemInSlot(const EquipList& items, int type);
  static EquipSkillVo BestSkills(const EquipList& items);

  std::shared_ptr<EquipVo> CurEquipUsed_EM(int type) const { return ItemInSlot(list, type); }
  // Puts the item on, and returns the one that it replaces.
  std::shared_ptr<EquipVo> Change_Data_EM(std::shared_ptr<EquipVo> vo);
  // A worn item is not sold.
  void SellEquip_EM(const std::shared_ptr<EquipVo>& vo, bool showMsg);
  void PutData(EquipList items);

  BasePro CalcHeroEquip_EM() const;
  EquipSkillVo CalcEquipSkill() const { return BestSkills(list); }

  void ForgeUpdate(const ForgeVo& fvo);
  void AllForgeUpdate();

  // In the order they were put on.
  EquipList list;
  // The worn set, or the stats of a worn item, changed.
  static inline EventType<> crgEvent_EquipChange;
  static inline EventType<const EquipVo&> crgEvent_updateVo;

 private:
  void Init();
  bool IsWorn(const std::shared_ptr<EquipVo>& vo) const;
};
