#pragma once

#include <array>
#include <string>
#include <string_view>

// The best value, in 1/10000, of each kind of equipment skill that a hero wears.
class EquipSkillVo {
 public:
  static constexpr int kKinds = 8;
  static constexpr std::array<std::string_view, kKinds> nameStr = {
      "百步穿杨", "最终裁决", "护身之灵", "弱点打击",
      "光之守护", "自愈之心", "无限连击", "荆棘祝福"};

  // Kinds count from 1. Both are empty for an unknown kind.
  static std::string Name(int id);
  static std::string Description(int id, int lv);

  // Keeps the value and its level if it beats the one held.
  void SetData(int id, int lv, int per);

  int mz = 0;    // hit chance
  int bjsh = 0;  // critical damage
  int bjdk = 0;  // less chance to take a critical hit
  int pj = 0;    // defence ignored
  int jydk = 0;  // less chance to be stunned
  int hx = 0;    // healing, once a fight
  int lj = 0;    // combo chance
  int fs = 0;    // damage reflected
  std::array<int, kKinds> levelList{};
};
