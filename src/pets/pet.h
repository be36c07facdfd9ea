#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/rows.h"
#include "core/attribute_block.h"
#include "core/colors.h"

enum class PET_POS { none = 0, bag = 1, use = 2 };

// One pet that the player owns.
struct PetBagVo {
  // What one point of aptitude adds to the stats of a star.
  static constexpr float Zper = 0.002F;
  // The value of one special attribute, in 1/10000.
  static constexpr int SPVAL = 500;

  PetBagVo(int species, int aptitude);

  // The tier of the aptitude.
  COLOR_TYPE GetZZColor() const;
  // The special attributes of this species at this tier.
  BasePro CalSp() const;

  // The species.
  int body;
  // The aptitude.
  int zz;
  PET_POS pos = PET_POS::bag;
  std::string name;
};

using PetList = std::vector<std::shared_ptr<PetBagVo>>;

// The fighting pet. Level, star and experience stay with this record when another pet is fielded.
struct PetVo : BasePro {
  PetVo();

  void Config(int species, int newLevel, int newStar, std::shared_ptr<PetBagVo> zz);
  void ConfigBasic();
  void UpdateZZvo(std::shared_ptr<PetBagVo> zz);
  void Calculate();

  bool CheckUpLevel() const;
  // Buys one level, or puts all the herbs toward it.
  void UpLevel();
  bool CheckUpStar() const;
  void UpStar();

  // 0 until a pet is fielded.
  int body = 0;
  int level = 0;
  int star = 0;
  // Spirit herbs paid toward the next level.
  int64_t exp = 0;
  // The bag entry behind the record; never none.
  std::shared_ptr<PetBagVo> zzvo;
  int64_t exp_lim = 0;
  const Base_pet* basic;
  const Base_petStar* basic_star;
};
