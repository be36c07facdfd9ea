/*
 * Holds the rules common to all charms: buying levels, and naming by type and quality. UpLevel
 * asks Check_Up first, which shows the player the reason for a refusal, then pays, raises the
 * level and lets the derived class recalculate and announce.
 */
#include "charms/charm.h"

#include "core/attribute_text.h"
#include "core/messages.h"
#include "engine/numbers.h"
#include "items/bag.h"

Charm::Charm(const CharmKind& kind, int charmType, int quality, int lv, EQUIP_POS place)
    : pos(place), type(charmType), qua(quality), kind_(&kind) {
  // Calculate is left to the derived class, whose part does not exist yet while this constructor
  // runs.
  SetLevel(lv);
}

void Charm::SetLevel(int lv) {
  level = lv;
  lim_exp = kind_->levelCost(lv);
}

int Charm::Check_Up() const {
  if (level >= kind_->maxLevel) {
    MessageModel::Show("等级已达上限");
    return 1;
  }
  if (GoodsMould::Ist().GetNum(kind_->goodsId) < lim_exp) {
    MessageModel::Show("材料不足");
    return 2;
  }
  return 0;
}

bool Charm::UpLevel() {
  if (Check_Up() != 0) return false;
  // Paying comes before SetLevel, which overwrites lim_exp with the cost of the following level.
  GoodsMould::Ist().UseGoods(kind_->goodsId, ClampToInt(lim_exp));
  SetLevel(level + 1);
  Calculate();
  Announce();
  return true;
}

std::string Charm::GetName() const {
  return std::string(HasKnownType() ? kind_->names[static_cast<size_t>(type - 1)] : "");
}

std::string Charm::QualityName(int color) {
  static constexpr std::array kNames = {"普通", "良品", "精品", "极品", "史诗", "传奇", "神话"};
  // Entry 0 also serves any colour outside 1 to 6, so 7 and -1 both read 普通.
  return kNames[color >= 1 && color <= kTopQuality ? static_cast<size_t>(color) : 0];
}

std::string Charm::FullName() const { return "【" + QualityName(Color()) + "】" + GetName(); }

int Charm::ByQuality(int quality, const std::array<int, kTopQuality>& table) {
  return quality >= 1 && quality <= kTopQuality ? table[static_cast<size_t>(quality - 1)] : 0;
}

std::string Charm::StatText(std::string_view space, COLOR_TYPE color) const {
  const std::string lines = BaseStatLines(*this, {.prefix = space}, /*skipZero=*/true);
  return ColoredLines(lines, static_cast<int>(color)) + "\n";
}
