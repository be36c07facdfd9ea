/*
 * Derives a medal's stats from its level and sells the next level for prestige. Config is the way
 * to change the level, as it renews the price and the stats together. MedalMould holds the
 * player's medal and tells listeners about changes.
 */
#include "pk/medal.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/attribute_text.h"
#include "core/growth.h"
#include "core/number_text.h"
#include "save/wallet.h"

std::shared_ptr<MedalVo> MedalVo::OfLevel(int lv) {
  auto medal = std::make_shared<MedalVo>();
  medal->Config(lv);
  return medal;
}

int MedalVo::IconType(int lv) {
  static constexpr std::array kFirstLevels = {10, 30, 50, 75, 100};
  // Counts the thresholds reached: level 9 gives 0, 10 and 29 give 1, 100 gives 5.
  return static_cast<int>(std::ranges::upper_bound(kFirstLevels, lv) - kFirstLevels.begin());
}

void MedalVo::Config(int lv) {
  level = lv;
  lim_exp = GD::MedalExp(lv);
  Calculate();
}

void MedalVo::Calculate() {
  // Clears the old stats first, as this runs again at each level. Level 3 gives (5 + 15) * 10 =
  // 200 and hurt_boss 3 * 50 + 300 = 450.
  ResetValue();
  SetBaseStats((5 + 5 * static_cast<float>(level)) * 10);
  phy = str = agi = level;
  if (level >= 2) hurt_boss = SafeAdd(SafeMul(level, 50), 300);
}

bool MedalVo::CheckUpLevel() const {
  const int prestige = GameMould::Ist().credit.Num();
  return level < GD::MAX_BLV && prestige >= lim_exp && prestige > 0;
}

void MedalVo::UpLevel() {
  if (!CheckUpLevel()) return;
  // Paid before Config, which overwrites lim_exp with the next price.
  GameMould::Ist().CostCredit(lim_exp);
  Config(level + 1);
}

std::string MedalVo::GetAttrString(std::string_view space, int default_color, int sp_color) const {
  std::string lines = StatAndPointLines(*this, space);
  if (hurt_boss > 0) {
    lines += fmt::format("{0}对BOSS伤害增加：{1}%\n", space, NumberUtil::Percent(hurt_boss));
  }
  return ColoredLines(lines, default_color) + "\n" + GetSpString(space, sp_color);
}

std::string MedalVo::GetSpString(std::string_view space, int default_color) const {
  return ColoredAffixes(*this, space, default_color);
}

void MedalMould::PutData(std::shared_ptr<MedalVo> medal) {
  data = std::move(medal);
  crgEvent_DataChange.Invoke();
}

void MedalMould::UpLevel(MedalVo& medal) {
  medal.UpLevel();
  crgEvent_DataChange.Invoke();
}
