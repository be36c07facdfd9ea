/*
 * Draws a pet's skeleton for a species number, which is either pinned by the caller or read from
 * the fighting pet. Each route ends in Figure, which hides the node or picks the skeleton and
 * skin.
 */
#include "pets/views/pet_figure.h"

#include <fmt/core.h>

#include <array>

#include "engine/figure.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"

REGISTER_BEHAVIOUR(PetFigure);

namespace {

struct Looks {
  const char* model;
  const char* skin;
};

Looks LooksOf(int body) {
  constexpr std::array<Looks, 6> kSpecies = {
      {{"P1", "V1"}, {"P2", "V1"}, {"P1", "V2"}, {"P3", "V2"}, {"P1", "V3"}, {"P2", "V2"}}};
  // Species count from 1, so 2 reads entry 1, "P2" with "V1". Numbers outside 1 to 6 take entry 0.
  const bool known = body >= 1 && body <= std::ssize(kSpecies);
  return kSpecies[known ? static_cast<size_t>(body - 1) : 0];
}

}  // namespace

void PetFigure::BindView(Binder& bind) {
  bind("anim", anim);
  bind.Option("showDefault", showDefault);
}

void PetFigure::OnEnable() {
  WhileShown(PetBagMould::crgEvent_DataChange, &PetFigure::UpdateFigre);
  UpdateFigre();
}

void PetFigure::UpdateFigre() { Figure(pinned_ ? pet_figure : PetMould::Ist().pet->body); }

void PetFigure::SetFigure(int body) {
  pet_figure = body;
  pinned_ = true;
  Figure(body);
}

// Does not pin: unless SetFigure was called, the next bag event puts the fighting pet back.
void PetFigure::Figure(int body) {
  anim->SetActive(body != 0 || showDefault);
  if (!anim->IsActiveSelf()) return;
  const auto [model, skin] = LooksOf(body);
  anim->SetSkeleton(fmt::format("Pet/{0}/P", model), skin);
  anim->Play("Idle");
}
