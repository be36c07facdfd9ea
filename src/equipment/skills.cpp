/*
 * Maps skill ids to names, descriptions and the value fields of a hero's skill record. Ids count
 * from 1 and index three parallel arrays after subtracting 1.
 */
#include "equipment/skills.h"

#include <fmt/core.h>

#include "equipment/worn_equipment.h"

namespace {

struct Kind {
  int EquipSkillVo::*value;
  std::string_view description;
};

// The order is that of the ids and must match `nameStr`; moving a row would change what a stored
// skill id means.
constexpr std::array<Kind, EquipSkillVo::kKinds> kKindTable = {{
    {&EquipSkillVo::mz, "追加命中 +{0}%"},
    {&EquipSkillVo::bjsh, "暴击伤害 +{0}%"},
    {&EquipSkillVo::bjdk, "减少{0}%受到暴击概率"},
    {&EquipSkillVo::pj, "造成伤害忽略目标{0}%防御"},
    {&EquipSkillVo::jydk, "减少{0}%受到击晕概率"},
    {&EquipSkillVo::hx, "生命低于30%时，立即恢复{0}%生命(每场战斗只能触发一次)"},
    {&EquipSkillVo::lj, "发动攻击时{0}%触发连击，连击{0}%再次触发（可连续触发）"},
    {&EquipSkillVo::fs, "将受到的伤害{0}%反弹给对方"},
}};

bool IsKind(int id) { return id >= 1 && id <= EquipSkillVo::kKinds; }
size_t IndexOf(int id) { return static_cast<size_t>(id - 1); }

}  // namespace

std::string EquipSkillVo::Name(int id) {
  return IsKind(id) ? std::string(nameStr[IndexOf(id)]) : "";
}

std::string EquipSkillVo::Description(int id, int lv) {
  if (!IsKind(id)) return {};
  // The format is picked at run time, hence fmt::runtime. A `per` of 1500 prints as 15.
  return fmt::format(fmt::runtime(kKindTable[IndexOf(id)].description),
                     EquipMould::GetEquipSkillDg(id, lv, true)->per / 100);
}

void EquipSkillVo::SetData(int id, int lv, int per) {
  if (!IsKind(id)) return;
  int& best = this->*kKindTable[IndexOf(id)].value;
  // After 300 and then 500, a 400 is ignored. On a tie the earlier level stays, and 0 is not
  // recorded.
  if (best >= per) return;
  best = per;
  levelList[IndexOf(id)] = lv;
}
