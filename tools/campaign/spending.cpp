/*
 * Turns the hero's unspent points, gems, gold, candy and goods into upgrades. Spend, at the end,
 * runs the steps in a fixed order, the later ones only once HasLevel allows their feature. The
 * steps draw on the same wallet and bag singletons, so what one step pays is gone for the next.
 * Refine and BuyStars hold back a reserve for a dearer goal. The loops over several like things
 * pick the lowest anew on each pass and stop at the first that cannot be raised.
 */
#include "campaign/spending.h"

#include <algorithm>

#include "beasts/soul.h"
#include "campaign/fights.h"
#include "campaign/gates.h"
#include "equipment/slots.h"
#include "equipment/worn_equipment.h"
#include "forge/forge_table.h"
#include "items/bag.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pets/spirit_field.h"
#include "pk/medal.h"
#include "relics/relic.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"

namespace {

// Speed decides nothing against monsters.
void AssignPoints() {
  HeroVo& hero = *HeroMould::Ist().data;
  // The halves are taken so that an odd point is not lost: 7 points become 3 and 4.
  if (hero.fp > 0) hero.AssignFp(hero.fp / 2, hero.fp - hero.fp / 2, 0);
}

void UpgradeForgeTable() {
  CrateMould& table = CrateMould::Ist();
  const Base_crateLv* next = table.NextRow(false);
  if (next && GameMould::Ist().gem.Num() >= next->cost) table.Up_Crate_Crate();
}

// Gems are saved for the forge table, except for stars that are cheap beside it.
void BuyStars() {
  constexpr int kCheapShare = 10;
  ForgeMould& slots = ForgeMould::Ist();
  const int saved = CrateMould::Ist().NextRow(true)->cost;
  // The star belongs to the slot of the item's type, not to the item, so it is looked up there.
  const auto starOf = [&](const auto& item) { return slots.Get_Data_FM(item->type)->star; };
  const EquipList& worn = EquipMould::Ist().list;
  while (!worn.empty()) {
    const int type = std::ranges::min(worn, {}, starOf)->type;
    const int cost = slots.Get_Data_FM(type)->next_star->cost;
    const bool spare = GameMould::Ist().gem.Num() - cost >= saved;
    // With 1000 gems saved for the table, a star costing 100 passes whatever is left, while one
    // costing 101 needs 1000 gems to remain after it. For a cheap star only UpStar_FM's refusal
    // ends the loop.
    if (!(spare || cost * kCheapShare <= saved) || !slots.UpStar_FM(type)) return;
  }
}

// Gold is saved for the spirit field when its guardian can be beaten.
void Refine() {
  const int saved = CanTakeNextField() ? FarmMould::Ist().farm->gold : 0;
  ForgeMould& slots = ForgeMould::Ist();
  while (const auto lowest = slots.Get_MinRefine_FM()) {
    const int64_t left = GameMould::Ist().gold.Num() - ForgeMould::RefineNeed_FM(lowest->refine);
    // This also tests whether the price can be paid: with nothing saved, a negative remainder
    // stops the loop. With 500 gold, a price of 200 and 400 saved, the 300 left are too few.
    if (left < saved || !slots.UpRefine_FM(lowest->type)) return;
  }
}

void RaisePet() {
  PetBagMould& bag = PetBagMould::Ist();
  if (bag.list.empty()) return;
  const auto best = std::ranges::max(bag.list, {}, &PetBagVo::zz);
  if (best != bag.GetCurrentVo()) bag.FightPet(best);
  // The loop walks a copy, so that a sale may change the bag's own list meanwhile.
  for (const auto& other : PetList(bag.list)) bag.SellPet_PB(other);

  // Raising comes after the switch, so that candy goes into the pet that fights from now on.
  PetMould& fighting = PetMould::Ist();
  while (fighting.pet->CheckUpLevel() && GameMould::Ist().candy.Num() > 0) fighting.Up_Level_PM();
  while (fighting.pet->CheckUpStar()) fighting.Up_Star();
}

void CraftPatterns() {
  RingMould& patterns = RingMould::Ist();
  for (int type = 1; type <= RingVo::kTypes; ++type) {
    const auto pattern = patterns.Get_RingUsed_RM(type);
    // A type without a pattern asks for quality 0, and one of quality 2 asks for the row of
    // quality 3. Each type moves at most one step a call, and a type that lacks goods does not
    // hold up the others.
    const Base_ring* next = RingMould::GetCrDg(type, pattern ? pattern->qua + 1 : 0, false);
    if (!next || GoodsMould::Ist().GetNum(next->stid) < next->snum) continue;
    pattern ? patterns.UpgrateRing(pattern) : patterns.CreateRing_RM(type);
  }
  while (!patterns.list.empty()) {
    const auto lowest = std::ranges::min(patterns.list, {}, &RingVo::level);
    if (!lowest->CheckUpLevel()) return;
    patterns.UpLevel(lowest);
  }
}

template <class Vo>
void TendCharms(CharmInventory<Vo>& charms) {
  for (int type = kFirstCharmType; type <= kLastCharmType; ++type) {
    charms.OnDragon(charms.BestDragonOnBag(type));
  }
  // This must follow the wearing loop, or a charm better than the worn one could still be in the
  // bag when it is broken.
  charms.BreakDragon(nullptr, Charm::kTopQuality);
  const auto worn = charms.GetDragonUsed();
  while (!worn.empty()) {
    const auto lowest = std::ranges::min(worn, {}, &Vo::level);
    if (GoodsMould::Ist().GetNum(charms.GOOD_ID) < lowest->lim_exp || !lowest->UpLevel()) return;
  }
}

void TendSouls() {
  TendCharms(XianHunMould::Ist());
  for (const auto& soul : XianHunMould::Ist().GetDragonUsed()) soul->UpQua();
}

void RaiseMedal() {
  MedalMould& medal = MedalMould::Ist();
  while (medal.data->CheckUpLevel()) medal.UpLevel(*medal.data);
}

}  // namespace

void Spend() {
  AssignPoints();
  // The table goes before BuyStars because both take gems, and the stars' reserve is then the
  // price of the row after the one just bought.
  UpgradeForgeTable();
  Refine();
  if (HasLevel(OpenMould::pet_lv)) RaisePet();
  if (HasLevel(OpenMould::star_lv)) BuyStars();
  if (HasLevel(OpenMould::pet_equip_lv)) TendCharms(PetEquipMould::Ist());
  if (HasLevel(OpenMould::ring_lv)) CraftPatterns();
  if (HasLevel(OpenMould::pk_lv)) RaiseMedal();
  if (HasLevel(OpenMould::xh_lv)) TendSouls();
}
