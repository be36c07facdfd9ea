/*
 * Derives a war pattern's attributes from its type, quality and level, and pays for raising the
 * last two. Config sets all three and the level cost, then ConfigBasic looks up the row and
 * Calculate rebuilds the attributes. A change to any of the three has to go through these, or the
 * derived fields go stale.
 */
#include "rings/war_pattern.h"

#include <array>

#include "core/attribute_text.h"
#include "core/growth.h"
#include "engine/numbers.h"
#include "items/bag.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"

namespace {

struct Kind {
  const char* name;
  // The attribute that equals the pattern's level.
  int BasePro::*levelAttribute;
};

// Row 0 serves every type outside 1 to kTypes, so a name or attribute can be asked for with any
// number.
const Kind& KindOf(int type) {
  static constexpr std::array<Kind, RingVo::kTypes + 1> kKinds = {{
      {"通用", &BasePro::str},
      {"攻击战纹", &BasePro::str},
      {"护体战纹", &BasePro::phy},
      {"幸运战纹", &BasePro::agi},
      {"狂暴战纹", &BasePro::str},
      {"重击战纹", &BasePro::phy},
      {"反击战纹", &BasePro::agi},
  }};
  return kKinds[type >= 1 && type <= RingVo::kTypes ? static_cast<size_t>(type) : 0];
}

}  // namespace

// Looks up a default row at once so that basic can be read before Config has run.
RingVo::RingVo() : basic(RingMould::GetCrDg(0, 0, true)) {}

std::string RingVo::TypeName(int type) { return KindOf(type).name; }

void RingVo::Config(int _type, int _qua, int _level) {
  type = _type;
  qua = _qua;
  level = _level;
  // Set here and not in ConfigBasic, so a change of level must go through Config.
  lim_exp = GD::RingExp(level);
  ConfigBasic();
}

void RingVo::ConfigBasic() {
  basic = RingMould::GetCrDg(type, qua, true);
  typeid_ = type;
  star = 0;
  color = basic->color;
  Calculate();
}

void RingVo::Calculate() {
  ResetValue();
  AddValue(basic);
  // The row's rate is a share on top of 1: a tenth of MF gives 1.1. Before it, level 1 is worth (5
  // + 5) * 3 = 30 and level 10 is worth 165.
  const float rate = static_cast<float>(basic->rate) / MF + 1;
  SetBaseStats((5 + 5 * static_cast<float>(level)) * 3, rate);
  // Assigned last, so it replaces whatever the row gave this attribute.
  this->*KindOf(type).levelAttribute = level;
}

bool RingVo::CanAffordLevel() const { return GameMould::Ist().piece.Num() >= lim_exp; }

bool RingVo::CheckUpLevel() const { return level < GD::MAX_RG_LV && CanAffordLevel(); }

void RingVo::UpLevel() {
  // The level cap is checked before paying, so a pattern at the cap costs no crystals.
  if (!CheckUpLevel() || !GameMould::Ist().CostPiece(lim_exp)) return;
  Config(type, qua, level + 1);
}

bool RingVo::Upgrate() {
  // The price stands in the row of the quality to be reached. No row means that the top is
  // reached, and nothing is paid.
  const Base_ring* next = RingMould::GetCrDg(type, SafeAdd(qua, 1), false);
  if (!next || !GoodsMould::Ist().UseGoods(next->stid, next->snum)) return false;
  qua = SafeAdd(qua, 1);
  // The level and its cost stay the same, so Config is not needed.
  ConfigBasic();
  return true;
}

std::string RingVo::GetAttrString(std::string_view space, int default_color, int sp_color) const {
  return ColoredLines(StatAndPointLines(*this, space), default_color) + "\n" +
         GetSpString(space, sp_color);
}

std::string RingVo::GetSpString(std::string_view space, int default_color) const {
  return ColoredAffixes(*this, space, default_color);
}
