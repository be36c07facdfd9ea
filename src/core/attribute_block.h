#pragma once

#include <array>
#include <string_view>

// The attributes of anything that fights or strengthens a fighter.
struct BasePro {
  // Everything from mhp_per on is in 1/M.
  static constexpr int M = 10000;
  static constexpr float MF = 10000.0F;

  // Field by field; none adds nothing.
  void AddValue(const BasePro* b);
  void AddValue(const BasePro& b) { AddValue(&b); }
  void ResetValue();
  // Sets the four base stats from one number; `rate` multiplies each before it is cut down.
  void SetBaseStats(float strength, float rate = 1);

  int phy = 0;  // 体质
  int str = 0;  // 力量
  int agi = 0;  // 敏捷
  int mhp = 0;  // 血量
  int atk = 0;  // 攻击
  int def = 0;  // 防御
  int spe = 0;  // 速度
  int mhp_per = 0;
  int atk_per = 0;
  int def_per = 0;
  int spe_per = 0;
  int hurt_add = 0;   // damage dealt
  int hurt_rec = 0;   // damage spared
  int sb = 0;         // dodge chance
  int bj = 0;         // critical chance
  int jh = 0;         // stun chance
  int fj = 0;         // counter chance
  int xx = 0;         // kept and summed, but no rule reads it
  int lj = 0;         // combo chance
  int hurt_boss = 0;  // damage dealt to stage bosses
  int dan_add = 0;    // pills from the pet dungeon
  int pee_add = 0;    // relic essence from expeditions
  int gem_add = 0;    // gems from the gem crate
  int piece_add = 0;  // crystals from the war-pattern boss
  int god_add = 0;    // beast pills from the beast dungeon
};

struct AttributeField {
  std::string_view key;
  int BasePro::*member;
};

inline constexpr std::array<AttributeField, 25> kAttributeFields = {{
    {"phy", &BasePro::phy},
    {"str", &BasePro::str},
    {"agi", &BasePro::agi},
    {"mhp", &BasePro::mhp},
    {"atk", &BasePro::atk},
    {"def", &BasePro::def},
    {"spe", &BasePro::spe},
    {"mhp_per", &BasePro::mhp_per},
    {"atk_per", &BasePro::atk_per},
    {"def_per", &BasePro::def_per},
    {"spe_per", &BasePro::spe_per},
    {"hurt_add", &BasePro::hurt_add},
    {"hurt_rec", &BasePro::hurt_rec},
    {"sb", &BasePro::sb},
    {"bj", &BasePro::bj},
    {"jh", &BasePro::jh},
    {"fj", &BasePro::fj},
    {"xx", &BasePro::xx},
    {"lj", &BasePro::lj},
    {"hurt_boss", &BasePro::hurt_boss},
    {"dan_add", &BasePro::dan_add},
    {"pee_add", &BasePro::pee_add},
    {"gem_add", &BasePro::gem_add},
    {"piece_add", &BasePro::piece_add},
    {"god_add", &BasePro::god_add},
}};
