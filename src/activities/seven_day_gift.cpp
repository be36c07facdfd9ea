/*
 * Decides what each of the seven days gives. Reward pays by looking at the entry that ShowReward
 * returns, so the gift shown and the gift paid come from one table; a relic, the pet and the
 * weapon go to their own moulds, and everything else goes to the bag.
 */
#include "activities/seven_day_gift.h"

#include "activities/views/seven_day_window.h"
#include "forge/making.h"
#include "items/bag.h"
#include "pets/pet_bag.h"
#include "relics/relic.h"

namespace {

// Goods that only picture a gift, and never enter the bag.
constexpr int kPetPicture = 40;
constexpr int kWeaponPicture = 41;

constexpr int kPetBody = 4;
constexpr int kPetAptitude = 200;

// Makes a new relic at each call, so the one shown is never the object that is paid.
MixVo GiftRelic() {
  MixVo gift;
  gift.pevo =
      std::make_shared<PetEquipVo>(/*relicType=*/1, /*quality=*/5, /*lv=*/1, EQUIP_POS::bag);
  return gift;
}

}  // namespace

MixVo SevenDayGiftMould::ShowReward(int d) {
  switch (d) {
    case 1: return MixVo::Goods(kPetPicture, 1);
    case 2: return MixVo::Goods(PU_ID, 1000);
    case 3: return GiftRelic();
    case 4: return MixVo::Goods(PetEquipVo::kKind.goodsId, 1000);
    case 5: return MixVo::Goods(RS_ID, 1000);
    case 6: return MixVo::Goods(kWeaponPicture, 1);
    default: return MixVo::Goods(GEM_ID, 100);
  }
}

void SevenDayGiftMould::Reward(int d) {
  // Without this, day 7 and later would fall to the default of ShowReward and pay 100 gems.
  if (d >= DAYS) return;
  const MixVo gift = ShowReward(d);
  if (gift.pevo) {
    PetEquipMould::Ist().SetData(gift.pevo);
  } else if (gift.Id() == kPetPicture) {
    PetBagMould::Ist().LikedPet(kPetBody, kPetAptitude);
  } else if (gift.Id() == kWeaponPicture) {
    MakeMould::Ist().Day7Equip();
  } else {
    GoodsMould::Ist().Add_Data_GM(gift);
  }
}

void SevenDayGiftContler::OpenCrateGwin() { view.OpenWithSound(); }
