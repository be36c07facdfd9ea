// The attribute lines that the texts of heroes, enemies and items are made of.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/attribute_block.h"

struct AttributeLine {
  std::string_view label;
  int BasePro::*member;
};

inline constexpr std::array<AttributeLine, 4> kBaseStatLines = {{
    {"血量", &BasePro::mhp},
    {"攻击", &BasePro::atk},
    {"防御", &BasePro::def},
    {"速度", &BasePro::spe},
}};

// The ten affixes, in the order of their kinds 1 to 10.
inline constexpr std::array<AttributeLine, 10> kAffixLines = {{
    {"血量加成", &BasePro::mhp_per},
    {"攻击加成", &BasePro::atk_per},
    {"防御加成", &BasePro::def_per},
    {"速度加成", &BasePro::spe_per},
    {"伤害增加", &BasePro::hurt_add},
    {"受伤减免", &BasePro::hurt_rec},
    {"闪避概率", &BasePro::sb},
    {"暴击概率", &BasePro::bj},
    {"击晕概率", &BasePro::jh},
    {"反击概率", &BasePro::fj},
}};

// Each line reads prefix, label, "：", sign and value, and ends in a line feed.
struct LineStyle {
  std::string_view prefix = {};
  std::string_view sign = {};
};

// "血量：250\n" for all four stats, or only for those above 0.
std::string BaseStatLines(const BasePro& block, LineStyle style = {}, bool skipZero = false);
// "暴击概率：6.2%\n" for each affix above 0.
std::string AffixLines(const BasePro& block, LineStyle style = {});
// The four stats in that colour, with an arrow where one beats or trails that of `other`. None
// counts as all 0.
std::string ComparedStats(const BasePro& block, const BasePro* other, int color);
// The four stats, then constitution, strength and agility: those above 0.
std::string StatAndPointLines(const BasePro& block, std::string_view prefix);
std::string WithoutTrailingLineFeeds(std::string text);
// The lines in one colour, without the line feed at their end.
std::string ColoredLines(std::string lines, int color);
// "暴击概率：+6.2%" for each affix above 0, as items list them.
std::string ColoredAffixes(const BasePro& block, std::string_view prefix, int color);
