/*
 * Derives an item's stats from its type, make level, quality and four random rolls, and writes
 * them out as text. Calculate rebuilds the base stats, the star bonus and the totals together, so
 * it must run again after a change to the item's inputs or to its slot. The text methods read
 * those results and do not refresh them.
 */
#include "equipment/equipment.h"

#include <fmt/core.h>

#include <array>

#include "core/attribute_text.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "equipment/quality.h"
#include "equipment/slots.h"

namespace {

float Roll() { return RandomFloat(0, QuMMould::Rand); }

// The first name also stands for every unknown number.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int number) {
  // A negative number turns into a huge index and so gets the first name too.
  const auto index = static_cast<size_t>(number);
  return names[index < N ? index : 0];
}

}  // namespace

EquipVo::EquipVo() : mhp_rnd(Roll()), atk_rnd(Roll()), def_rnd(Roll()), spe_rnd(Roll()) {}

std::string EquipVo::TypeName(int type) {
  static constexpr std::array kNames = {"通用", "武器", "项链", "手套", "戒指", "头盔", "衣服",
                                        "腰带", "鞋子", "护肩", "裤子", "饰品", "披风"};
  return NameOf(kNames, type);
}

// Type 3 gives "Goods/301", the same number as icon 3 × 100 + 1.
std::string EquipVo::Silhouette(int type) { return fmt::format("Goods/{0}01", type); }

std::string EquipVo::QualityName(int color) {
  static constexpr std::array kNames = {"普通", "优秀", "精良", "稀有", "史诗", "传奇", "绝世"};
  return NameOf(kNames, color);
}

// Leaves the rolls alone, so configuring an item again keeps its luck.
void EquipVo::Config(int slotType, int iconId, int quality, int makeLevel) {
  type = slotType;
  typeid_ = iconId;
  color = quality;
  level = makeLevel;
  Calculate();
}

// Level 10 and quality 2 give a base of 5 + 50 + 5 = 60. With a roll of 1, mhp is 61 × 2.5 =
// 152.5, floored to 152.
void EquipVo::Calculate() {
  const float base =
      QuMMould::Base + QuMMould::LvRate * static_cast<float>(level) + QuMMould::ColorRate(color);
  initPro.ResetValue();
  initPro.mhp = FloorToInt((base + mhp_rnd) * QuMMould::MHP);
  initPro.atk = FloorToInt((base + atk_rnd) * QuMMould::ATK);
  initPro.def = FloorToInt((base + def_rnd) * QuMMould::DEF);
  initPro.spe = FloorToInt((base + spe_rnd) * QuMMould::SPE);

  const std::shared_ptr<ForgeVo> slot = ForgeData();
  const float starShare = static_cast<float>(slot->base_star->per) / MF;
  starPro.ResetValue();
  for (const auto& [label, stat] : kBaseStatLines) {
    starPro.*stat = FloorToInt(starShare * static_cast<float>(initPro.*stat));
    // Assigned, not added to, so repeated calls don't pile up. Stars scale the base stat alone;
    // the slot's refine bonus comes on top.
    this->*stat = SafeAdd(SafeAdd(initPro.*stat, starPro.*stat), (*slot).*stat);
  }
}

// Another player's item carries its own slot record, which must win over the local player's slot
// of that type.
std::shared_ptr<ForgeVo> EquipVo::ForgeData() const {
  return otherVo ? otherVo : ForgeMould::Ist().Get_Data_FM(type);
}

std::string EquipVo::GetAttrString(std::string_view space, int default_color, int sp_color) const {
  const int starBonus = ForgeData()->base_star->per;
  // `per` counts in 1/10000, so 1500 shows as +15%.
  const std::string stars = starBonus > 0 ? fmt::format("  +{0}%", starBonus / 100) : "";
  std::string lines;
  for (const auto& [label, stat] : kBaseStatLines) {
    // The total decides whether a line appears, but the number shown is the base stat, with the
    // star percentage beside it.
    if (this->*stat > 0)
      lines += fmt::format("{0}{1}：{2}{3}\n", space, label, initPro.*stat, stars);
  }
  return ColoredLines(lines, default_color) + "\n" + GetSpString(space, sp_color);
}

std::string EquipVo::GetSpString(std::string_view space, int default_color) const {
  return ColoredAffixes(*this, space, default_color);
}
