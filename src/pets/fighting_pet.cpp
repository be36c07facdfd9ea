/*
 * Replaces or upgrades the one pet record and raises the change event last, so that listeners read
 * finished values.
 */
#include "pets/fighting_pet.h"

#include "config/tables.h"

void PetMould::SetData(std::shared_ptr<PetVo> record) {
  // The whole record is swapped, so a pointer taken earlier keeps the old one.
  pet = std::move(record);
  crgEvent_DataChange.Invoke();
}

void PetMould::Up_Level_PM() {
  pet->UpLevel();
  crgEvent_DataChange.Invoke();
}

void PetMould::Up_Star() {
  pet->UpStar();
  crgEvent_DataChange.Invoke();
}

const Base_pet* PetMould::GetPetDg(int body, bool default_data) {
  return ConfigData::petDic.Find(body, default_data);
}

const Base_petStar* PetMould::GetPetStarDg(int star, bool default_data) {
  return ConfigData::petStarDic.Find(star, default_data);
}
