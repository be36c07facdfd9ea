#pragma once

#include <memory>

#include "core/json.h"
#include "pets/pet.h"

// The section "Pet" of the save, and the member of that name in a hero snapshot.
class PetSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();

  static Json ParseList(const PetList& list);
  static PetList ParseList(const Json& js);
  static Json ParseVo(const PetBagVo& vo);
  static std::shared_ptr<PetBagVo> ParseVo(const Json& js);

  // The fighting pet as a snapshot holds it.
  static Json ParseVo(const PetVo& pet);
  static std::shared_ptr<PetVo> ParsePetVo(const Json& js);
};
