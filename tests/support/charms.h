// Short ways to give the player relics and souls.
#pragma once

#include <memory>

#include "beasts/soul.h"
#include "relics/relic.h"

inline constexpr EQUIP_POS kInBag = EQUIP_POS::bag;
inline constexpr EQUIP_POS kWorn = EQUIP_POS::use;

template <class Mould>
typename Mould::Item Give(int type, int quality, int level = 1, EQUIP_POS pos = kInBag) {
  auto charm = std::make_shared<typename Mould::Item::element_type>(type, quality, level, pos);
  Mould::Ist().SetData(charm);
  return charm;
}
