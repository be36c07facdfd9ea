/*
 * Computes a beast soul's attributes from type, level and quality, and lets a soul of top quality
 * gain stars by consuming spare ones. UpQua checks the conditions, takes the spare from
 * XianHunMould, recalculates and announces the change there.
 */
#include "beasts/soul.h"

#include "core/attribute_text.h"

namespace {

struct SoulType {
  std::vector<int BasePro::*> raised;
  int factor;
  int BasePro::*percent;
};

// Types count from 1, so callers must check HasKnownType first.
const SoulType& TypeRow(int type) {
  using B = BasePro;
  static const std::array<SoulType, kLastCharmType> kTypes = {{
      {{&B::mhp}, 3, &B::mhp_per},
      {{&B::spe}, 3, &B::hurt_add},
      {{&B::atk}, 3, &B::atk_per},
      {{&B::def}, 3, &B::def_per},
      {{&B::mhp, &B::atk, &B::def, &B::spe}, 2, &B::hurt_rec},
  }};
  return kTypes[static_cast<size_t>(type - 1)];
}

auto IsSpare(int type, int qua) {
  return [=](const XianHunMould::Item& soul) {
    return soul->InBag() && soul->type == type && soul->qua == qua;
  };
}

}  // namespace

XianHunVo::XianHunVo(int soulType, int quality, int lv, EQUIP_POS place)
    : Charm(kKind, soulType, quality, lv, place) {
  Calculate();
}

// Level 10 gives a base of 55 * 1.5 = 82.5. The type's factor is applied before `starVal` is
// added, so it does not multiply the share from quality.
void XianHunVo::Calculate() {
  ResetValue();
  SetBaseStats(static_cast<float>(5 + 5 * int64_t{level}) * 1.5F);
  if (HasKnownType()) {
    const SoulType& row = TypeRow(type);
    for (int BasePro::*stat : row.raised) this->*stat = SafeMul(this->*stat, row.factor);
    this->*row.percent = PerVal(qua);
  }
  starVal.SetBaseStats(static_cast<float>(SafeMul(Qstar(qua), 5)));
  AddValue(starVal);
}

std::optional<int> XianHunVo::BreakValue() const {
  if (qua >= kTopQuality) return std::nullopt;
  return StoneNum();
}

// The order matters: spares are counted only for a soul that could still gain a star.
int XianHunVo::Check_UpQua() const {
  if (qua < kTopQuality) return 1;
  if (qua >= GD::MAX_XSTAR) return 2;
  if (XianHunMould::Ist().CountNum(type, kTopQuality) == 0) return 3;
  return 0;
}

bool XianHunVo::UpQua() {
  if (Check_UpQua() != 0) return false;
  XianHunMould::Ist().DelNum(type, kTopQuality, 1);
  ++qua;
  Calculate();
  Announce();
  return true;
}

int XianHunVo::PerVal(int quality) {
  return ByQuality(std::min(quality, kTopQuality), {200, 300, 400, 500, 600, 800});
}

// Past the table each step adds 15. The formula gives 100 for 6, the table's last value, so it
// continues without a jump.
int XianHunVo::Qstar(int quality) {
  if (quality > kTopQuality) return ClampToInt(15 * int64_t{quality} + 10);
  return ByQuality(quality, {5, 15, 30, 50, 75, 100});
}

std::string XianHunVo::GetAttrString(std::string_view space, COLOR_TYPE default_color,
                                     COLOR_TYPE sp_color) const {
  return StatText(space, default_color) + GetSpString(space, sp_color);
}

std::string XianHunVo::GetSpString(std::string_view space, COLOR_TYPE default_color) const {
  return ColoredAffixes(*this, space, static_cast<int>(default_color));
}

// shared_from_this needs an owning shared_ptr, so this cannot run in the constructor.
void XianHunVo::Announce() { XianHunMould::Ist().UpdateDragonVo(shared_from_this()); }

int XianHunMould::CountNum(int type, int qua) const {
  return static_cast<int>(std::ranges::count_if(list, IsSpare(type, qua)));
}

bool XianHunMould::DelNum(int type, int qua, int num) {
  // Makes the removal all or nothing, and guarantees that each search below finds a soul.
  if (CountNum(type, qua) < num) return false;
  for (; num > 0; --num) {
    const auto last = std::find_if(list.rbegin(), list.rend(), IsSpare(type, qua));
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    list.erase(std::next(last).base());
  }
  event_updateList.Invoke();
  return true;
}
