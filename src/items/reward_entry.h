#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "items/goods.h"

class EquipVo;
struct PetBagVo;
class PetEquipVo;
class XianHunVo;

// One reward of any kind. Whoever builds it sets exactly one member.
struct MixVo {
  MixVo() = default;
  MixVo(std::shared_ptr<EquipVo> equipment, std::optional<GoodsVo> goods,
        std::shared_ptr<PetBagVo> pet)
      : evo(std::move(equipment)), gvo(goods), pvo(std::move(pet)) {}
  static MixVo Goods(int id, int num) { return {nullptr, GoodsVo(id, num), nullptr}; }

  // What reward lists are sorted by. Beast souls and relics give 0.
  int Id() const;
  std::string Name() const;

  std::shared_ptr<EquipVo> evo;
  std::optional<GoodsVo> gvo;
  std::shared_ptr<PetBagVo> pvo;
  std::shared_ptr<XianHunVo> dvo;
  std::shared_ptr<PetEquipVo> pevo;
};
