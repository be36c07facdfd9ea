#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/rows.h"
#include "core/attribute_block.h"

// One war pattern, with its final attributes.
class RingVo : public BasePro {
 public:
  static constexpr int kTypes = 6;

  RingVo();
  static std::string TypeName(int type);

  void Config(int _type, int _qua, int _level);
  // Looks up the row of the type and quality, and recalculates.
  void ConfigBasic();
  void Calculate();

  bool CanAffordLevel() const;
  bool CheckUpLevel() const;
  // Pays crystals for one level.
  void UpLevel();
  // Pays fragments for the next quality.
  bool Upgrate();

  std::string GetAttrString(std::string_view space = "", int default_color = 1,
                            int sp_color = 1) const;
  std::string GetSpString(std::string_view space, int default_color) const;

  int type = 0;
  int level = 0;
  // The quality step, from 0.
  int qua = 0;
  // The crystals that the next level costs.
  int64_t lim_exp = 0;
  int color = 0;
  // The picture.
  int typeid_ = 0;
  int star = 0;
  bool other = false;
  // Never none.
  const Base_ring* basic;
};
