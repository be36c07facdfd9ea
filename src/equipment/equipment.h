#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/attribute_block.h"

class ForgeVo;

enum class EQUIP_TYPE {
  all,
  weapon,
  neck,
  hand,
  ring,
  head,
  body,
  belt,
  leg,
  pad,
  trousers,
  jewelry,
  shield,
};

// A piece of equipment. Its four stats are totals, and its percent fields are its affixes.
class EquipVo : public BasePro {
 public:
  static constexpr int kSlots = 12;

  // Draws the four rolls.
  EquipVo();

  static std::string TypeName(int type);
  static std::string QualityName(int color);
  // The picture that an empty slot of that type shows, greyed: the slot's first item.
  static std::string Silhouette(int type);

  void Config(int slotType, int iconId, int quality, int makeLevel);
  void Calculate();
  // The stars and refine level of the item's slot.
  std::shared_ptr<ForgeVo> ForgeData() const;

  std::string GetAttrString(std::string_view space = "", int default_color = 1,
                            int sp_color = 1) const;
  std::string GetSpString(std::string_view space, int default_color) const;

  // The icon: slot type × 100 + 1 to 11.
  int typeid_ = 0;
  int type = 0;
  // The quality.
  int color = 0;
  // The make level it was made at.
  int level = 0;
  // Gold.
  int price = 0;
  float mhp_rnd;
  float atk_rnd;
  float def_rnd;
  float spe_rnd;
  int skill_id = 0;
  int skill_lv = 0;
  // The slot record of another player's item.
  std::shared_ptr<ForgeVo> otherVo;
  // The base stats, and what the stars add to them.
  BasePro initPro;
  BasePro starPro;
};

using EquipList = std::vector<std::shared_ptr<EquipVo>>;
