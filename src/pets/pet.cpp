/*
 * Turns species, aptitude, level and star into the stats of the fighting pet. The bag entry
 * supplies the aptitude and the special attributes, the record supplies level and star, and
 * Calculate rebuilds the whole block from them. Level and star upgrades check the wallet, change
 * the record, recompute it and then take the payment.
 */
#include "pets/pet.h"

#include <array>

#include "config/tables.h"
#include "core/growth.h"
#include "engine/numbers.h"
#include "pets/fighting_pet.h"
#include "save/wallet.h"

namespace {

// What a species gains at purple, at orange and at red.
using Specials = std::array<int BasePro::*, 3>;

// Species 1, the blank species 0 and unknown ones share the default row.
Specials SpecialsOf(int body) {
  switch (body) {
    case 2: return {&BasePro::atk_per, &BasePro::jh, &BasePro::hurt_rec};
    case 3: return {&BasePro::def_per, &BasePro::fj, &BasePro::sb};
    case 4: return {&BasePro::hurt_rec, &BasePro::def_per, &BasePro::bj};
    case 5: return {&BasePro::sb, &BasePro::mhp_per, &BasePro::jh};
    case 6: return {&BasePro::hurt_add, &BasePro::atk_per, &BasePro::fj};
    default: return {&BasePro::mhp_per, &BasePro::bj, &BasePro::hurt_add};
  }
}

}  // namespace

PetBagVo::PetBagVo(int species, int aptitude)
    : body(species), zz(aptitude), name(PetMould::GetPetDg(species, true)->name) {}

// The limits are tested from the top down, so 300 is red and 299 is orange. Anything below 100,
// negative values included, is white.
COLOR_TYPE PetBagVo::GetZZColor() const {
  if (zz >= 300) return COLOR_TYPE::red;
  if (zz >= 245) return COLOR_TYPE::orange;
  if (zz >= 200) return COLOR_TYPE::purple;
  if (zz >= 150) return COLOR_TYPE::blue;
  if (zz >= 100) return COLOR_TYPE::green;
  return COLOR_TYPE::white;
}

// Tiers add up: aptitude 250 is orange and gets the first two attributes at 500 each, but not the
// third. This needs COLOR_TYPE to rise with the tier.
BasePro PetBagVo::CalSp() const {
  const auto [first, second, third] = SpecialsOf(body);
  const COLOR_TYPE tier = GetZZColor();
  BasePro block;
  if (tier >= COLOR_TYPE::purple) block.*first = SPVAL;
  if (tier >= COLOR_TYPE::orange) block.*second = SPVAL;
  if (tier >= COLOR_TYPE::red) block.*third = SPVAL;
  return block;
}

// Blank rows and a blank bag entry let Calculate follow its pointers before Config has run.
PetVo::PetVo()
    : zzvo(std::make_shared<PetBagVo>(0, 0)),
      basic(&Table<int, Base_pet>::Blank()),
      basic_star(&Table<int, Base_petStar>::Blank()) {}

void PetVo::Config(int species, int newLevel, int newStar, std::shared_ptr<PetBagVo> zz) {
  body = species;
  level = newLevel;
  star = newStar;
  zzvo = std::move(zz);
  ConfigBasic();
}

void PetVo::ConfigBasic() {
  exp_lim = GD::PetExp(level);
  basic = PetMould::GetPetDg(body, true);
  basic_star = PetMould::GetPetStarDg(star, true);
  Calculate();
}

void PetVo::UpdateZZvo(std::shared_ptr<PetBagVo> zz) {
  zzvo = std::move(zz);
  body = zzvo->body;
  Calculate();
}

void PetVo::Calculate() {
  // Aptitude 250 gives 1.5, so a star value of 100 counts as 150. The level part below is not
  // scaled: level 10 gives 5 + 50 * 1.2 = 65.
  const float aptitude = 1.0F + static_cast<float>(zzvo->zz) * PetBagVo::Zper;
  const auto scaled = [&](int ofStar) { return RoundToInt(aptitude * static_cast<float>(ofStar)); };
  // The old totals must go first, because AddValue adds to what is there.
  ResetValue();
  SetBaseStats(5.0F + static_cast<float>(SafeMul(level, 5)) * 1.2F);
  AddValue({.mhp = scaled(basic_star->mhp),
            .atk = scaled(basic_star->atk),
            .def = scaled(basic_star->def),
            .spe = scaled(basic_star->spe)});
  AddValue(zzvo->CalSp());
}

bool PetVo::CheckUpLevel() const {
  return level < GD::MAX_PET_LV && GameMould::Ist().candy.Num() >= 0;
}

void PetVo::UpLevel() {
  if (!CheckUpLevel()) return;
  const int herbs = GameMould::Ist().candy.Num();
  const int64_t need = SafeSub(exp_lim, exp);
  // With a limit of 100 and 30 paid, 70 are needed. 50 herbs raise exp to 80 and the level stays,
  // while 90 herbs buy the level and 20 are left.
  if (herbs < need) {
    exp = SafeAdd(exp, herbs);
    GameMould::Ist().CostPetExp(herbs);
    return;
  }
  ++level;
  exp = 0;
  exp_lim = GD::PetExp(level);
  Calculate();
  GameMould::Ist().CostPetExp(ClampToInt(need));
}

bool PetVo::CheckUpStar() const {
  return star < GD::MAX_PET_STAR && GameMould::Ist().dan.Num() >= basic_star->exp;
}

void PetVo::UpStar() {
  if (!CheckUpStar()) return;
  // The cost is read first because Config moves basic_star to the next star's row, which has its
  // own price.
  const int cost = basic_star->exp;
  Config(body, level, star + 1, zzvo);
  GameMould::Ist().CostDan(cost);
}
