/*
 * Opens the windows of the pet tab and prepares its models when play starts. Init only subscribes
 * the login handler, which then initialises the three models. Windows are opened on request
 * through their cached members.
 */
#include "pets/pet_controller.h"

#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pets/spirit_field.h"
#include "pets/views/field_challenge_window.h"
#include "pets/views/field_window.h"
#include "pets/views/new_pet_popup.h"
#include "pets/views/pet_bag_window.h"
#include "pets/views/pet_window.h"
#include "pets/views/revenge_page.h"

void PetContler::Init() { startOfPlay.Add(this, &PetContler::LoginHandler); }

void PetContler::LoginHandler() {
  PetMould::Ist().Init();
  FarmMould::Ist().Init();
  PetBagMould::Ist().Init();
}

void PetContler::OpenCrateGwin() { petView.OpenWithSound(); }

void PetContler::OpenCrateGBagwin() { petBagView.OpenWithSound(); }

void PetContler::OpenCrateFramView() { farmView.OpenWithSound(); }

void PetContler::OpenCrateFramDunView() { farmDunView.OpenWithSound(); }

void PetContler::OpenCrateRevengeView() { revengeView.OpenWithSound(); }

void PetContler::OpenCratePetEquipView() { petEquipView.OpenWithSound(); }

void PetContler::OpenCratePetAddView(std::shared_ptr<PetBagVo> pet) {
  // The popup must be open before it gets its pet, because SetData is called on the window that
  // Open returns.
  petAddView.Open().SetData(std::move(pet));
}
