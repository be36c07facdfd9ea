/*
 * Works out a relic's stats and reward bonus from its type, quality and level, and turns them into
 * text. The constructor runs Calculate, which takes the stats to raise and the bonus field from
 * one TypeRow; GetSpString reads the same row, so number and label stay together.
 */
#include "relics/relic.h"

#include <fmt/core.h>

namespace {

struct RelicType {
  std::vector<int BasePro::*> raised;
  float factor;
  int BasePro::*bonus;
  std::string_view bonusLabel;
};

// Check HasKnownType() first: type 1 is row 0, and type 0 would index far outside the table.
const RelicType& TypeRow(int type) {
  using B = BasePro;
  static const std::array<RelicType, kLastCharmType> kTypes = {{
      {{&B::atk, &B::spe}, 1.5F, &B::dan_add, "宠物岛获得宠物进阶丹 +10% ("},
      {{&B::mhp, &B::atk, &B::def, &B::spe}, 1.25F, &B::pee_add, "探险获得圣物精华 +10% ("},
      {{&B::mhp, &B::def}, 1.5F, &B::gem_add, "福利钻石获得数量 +10% ("},
      {{&B::mhp, &B::atk}, 1.5F, &B::piece_add, "挑战首领获得战纹水晶 +10% ("},
      {{&B::atk, &B::def}, 1.5F, &B::god_add, "神兽岛获得神兽丹 +10% ("},
  }};
  return kTypes[static_cast<size_t>(type - 1)];
}

}  // namespace

PetEquipVo::PetEquipVo(int relicType, int quality, int lv, EQUIP_POS place)
    : Charm(kKind, relicType, quality, lv, place) {
  Calculate();
}

void PetEquipVo::Calculate() {
  ResetValue();
  const float ofQuality = 1.0F + static_cast<float>(int64_t{qua} - 1) * 0.05F;
  // QLv counts as extra levels: where it gives 5, level 10 acts as 15 and this is (5 + 15 * 5) *
  // 1.2 = 96.
  const float ofLevel = static_cast<float>(5 + (int64_t{level} + QLv(qua)) * 5) * 1.2F;
  SetBaseStats(ofQuality * ofLevel);
  if (!HasKnownType()) return;

  const RelicType& row = TypeRow(type);
  // Scales the base stats set above, so it must come after them. It rounds down: 15 at 1.5 becomes
  // 22.
  for (int BasePro::*stat : row.raised) {
    this->*stat = FloorToInt(static_cast<float>(this->*stat) * row.factor);
  }
  this->*row.bonus = PerVal(qua);
}

int PetEquipVo::QLv(int quality) {
  return ByQuality(std::min(quality, kTopQuality), {0, 5, 10, 20, 30, 50});
}

// Quality 1 gives 0 and quality 3 gives 2000, which is 20%.
int PetEquipVo::PerVal(int quality) { return (std::clamp(quality, 1, kTopQuality) - 1) * 1000; }

int PetEquipVo::ColorPrice(int color) {
  return ByQuality(color, {200, 400, 1000, 2000, 4000, 8000});
}

std::string PetEquipVo::GetAttrString(std::string_view space, COLOR_TYPE default_color,
                                      COLOR_TYPE /*sp_color*/) const {
  return StatText(space, default_color);
}

// Empty when the relic's own bonus is 0, as at quality 1. The format closes the bracket that the
// label opens.
std::string PetEquipVo::GetSpString(std::string_view space, bool isActive) const {
  if (!HasKnownType() || this->*TypeRow(type).bonus <= 0) return {};
  return ColorUtil::SetTextStrColor(
      fmt::format("{0}{1}{2})\n", space, TypeRow(type).bonusLabel, isActive ? "已激活" : "未激活"),
      isActive ? COLOR_TYPE::purple : COLOR_TYPE::gray);
}

// shared_from_this() throws unless a shared_ptr already owns the relic.
void PetEquipVo::Announce() { PetEquipMould::Ist().UpdateDragonVo(shared_from_this()); }
