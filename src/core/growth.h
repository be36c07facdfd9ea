#pragma once

#include <cstdint>

// The level limits and the growth curves.
class GD {
 public:
  static constexpr int MAX_STAGE = 4000;
  static constexpr int MAX_LV = 300;
  static constexpr int MAX_MK_LV = 300;
  static constexpr int MAX_STREN = 1250;
  static constexpr int MAX_STAR = 40;
  static constexpr int MAX_RG_LV = 200;
  static constexpr int MAX_PET_LV = 3000;
  static constexpr int MAX_PET_STAR = 100;
  static constexpr int MAX_BLV = 200;
  static constexpr int MAX_XLV = 300;
  static constexpr int MAX_XSTAR = 200;
  static constexpr int MAX_PELV = 300;

  // The curve is B × level × R^level, in whole LM from level 300.
  static constexpr int64_t LM = 1'000'000;
  static constexpr float B = 300.0F;
  static constexpr float R = 1.025F;
  static constexpr float R25 = 1.8539440631866455F;
  static constexpr float R500 = 230108.515625F;

  static int64_t Exp(int lv);
  static int64_t HeroExp(int lv) { return Exp(lv); }
  static int64_t MakeExp(int lv) { return Exp(lv); }
  static int64_t RingExp(int lv);
  static int64_t PetExp(int lv);
  static int MedalExp(int lv);
  static int64_t XianHunExp(int lv) { return Exp(lv) / 100; }
  static int64_t PetEquipExp(int lv) { return Exp(lv) / 50; }
};

// The hero levels at which features open.
class OpenMould {
 public:
  static constexpr int mail_lv = 5;
  static constexpr int onlineGift_lv = 5;
  static constexpr int pet_lv = 10;
  static constexpr int day7gift_lv = 15;
  static constexpr int crate2_lv = 20;
  static constexpr int star_lv = 20;
  static constexpr int travel2 = 25;
  static constexpr int pet_equip_lv = 50;
  static constexpr int ring_lv = 80;
  static constexpr int pk_lv = 100;
  static constexpr int pet_st = 125;
  static constexpr int xh_lv = 150;
  // Above the level cap: the arena stays closed.
  static constexpr int arena_lv = 9999;
};
