#pragma once

#include <memory>

#include "core/event.h"
#include "core/singleton.h"
#include "pets/pet.h"

// Holds the record of the fighting pet, which is also the hero's pet block.
class PetMould : public Singleton<PetMould> {
 public:
  void Init() {}
  void SetData(std::shared_ptr<PetVo> record);
  // Both raise the event even when the pet could not afford anything.
  void Up_Level_PM();
  void Up_Star();

  static const Base_pet* GetPetDg(int body, bool default_data);
  static const Base_petStar* GetPetStarDg(int star, bool default_data);

  // Never none.
  std::shared_ptr<PetVo> pet = std::make_shared<PetVo>();
  static inline EventType<> crgEvent_DataChange;
};
