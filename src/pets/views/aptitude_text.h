#pragma once

#include <fmt/core.h>

#include <string>

#include "pets/pet.h"

// A pet's name and aptitude, each in the colour of its tier.
inline std::string ColoredName(const PetBagVo& pet) {
  return ColorUtil::SetTextStrColor(pet.name, pet.GetZZColor());
}

inline std::string ColoredAptitude(const PetBagVo& pet) {
  return ColorUtil::SetTextStrColor(fmt::format("资质：{0}", pet.zz), pet.GetZZColor());
}
