#pragma once

#include "charms/inventory.h"
#include "core/growth.h"
#include "core/singleton.h"

// A relic (圣物). Beside its stats, each type raises one of the game's rewards.
class PetEquipVo final : public Charm, public std::enable_shared_from_this<PetEquipVo> {
 public:
  static constexpr CharmKind kKind = {
      .goodsId = 31,
      .bagSize = 20,
      .maxLevel = GD::MAX_PELV,
      .levelCost = GD::PetEquipExp,
      .names = {"黄金羽毛", "混沌符石", "神赐圣杯", "恶魔之眼", "上古号角"},
      .notBetterToast = "当前装备有更高品质的同类圣物！",
      .brokenToast = "获得{0}圣物精华",
  };

  PetEquipVo(int relicType, int quality, int lv, EQUIP_POS place);

  void Calculate() override;
  std::optional<int> BreakValue() const override { return ColorPrice(qua); }

  // The levels that a quality is worth.
  static int QLv(int quality);
  // The reward bonus of a quality, in 1/10000.
  static int PerVal(int quality);
  // The essence that a relic of that quality breaks down into.
  static int ColorPrice(int color);

  std::string GetAttrString(std::string_view space, COLOR_TYPE default_color,
                            COLOR_TYPE sp_color) const;
  // One step of the reward bonus.
  std::string GetSpString(std::string_view space, bool isActive) const;

 private:
  void Announce() override;
};

class PetEquipMould : public CharmInventory<PetEquipVo>, public Singleton<PetEquipMould> {};
