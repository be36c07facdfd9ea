/*
 * Keeps the list of owned pets and the one that is fielded, and raises events when either changes
 * in play. Pets enter singly, from a reward list or by a random roll, and leave when they are
 * released for pills. Fielding a pet also updates the shared fighting record, which adding and
 * releasing leave alone.
 */
#include "pets/pet_bag.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/attribute_text.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "items/reward_entry.h"
#include "pets/fighting_pet.h"
#include "pets/pet_controller.h"
#include "save/wallet.h"

void PetBagMould::AddData(const std::shared_ptr<PetBagVo>& vo) {
  if (!vo) return;
  list.push_back(vo);
  crgEvent_changeList.Invoke();
}

void PetBagMould::SetData(PetList pets) {
  list = std::move(pets);
  for (const auto& vo : list) {
    // If several entries are marked as fielded, the last one wins. If none is, currentVo stays as
    // it was.
    if (vo->pos == PET_POS::use) currentVo = vo;
  }
}

int PetBagMould::BagNum() const {
  return ClampToInt(std::ranges::count(list, PET_POS::bag, &PetBagVo::pos));
}

void PetBagMould::Add_List_GM(const std::vector<MixVo>& rewards) {
  if (rewards.empty()) return;
  for (const MixVo& reward : rewards) {
    if (!reward.pvo) continue;
    // A reward enters the bag unfielded whatever position it carried, so it cannot become a second
    // pet in use.
    reward.pvo->pos = PET_POS::bag;
    list.push_back(reward.pvo);
  }
  crgEvent_changeList.Invoke();
}

void PetBagMould::FightPet(const std::shared_ptr<PetBagVo>& vo) {
  if (!vo) return;
  // The old pet goes back first, so fielding the current pet again still leaves it in use.
  currentVo->pos = PET_POS::bag;
  vo->pos = PET_POS::use;
  currentVo = vo;
  PetVo& record = *PetMould::Ist().pet;
  // Level 0 means that no pet has been fielded yet. The first starts at level 1 and star 1, and
  // later ones take over what was reached.
  if (record.level == 0) {
    record.Config(vo->body, 1, 1, vo);
  } else {
    record.UpdateZZvo(vo);
  }
  crgEvent_DataChange.Invoke();
}

void PetBagMould::AddRandomPet(int type) {
  const int rank = CeilToInt(static_cast<float>(PetMould::Ist().pet->star) / 10.0F);
  // The rank rounds up: star 10 gives 1 and star 11 gives 2, so star 11 yields 100 plus the random
  // part.
  LikedPet(type, SafeAdd(SafeMul(rank, 20), 60 + RandomInt(0, 51)));
}

void PetBagMould::LikedPet(int type, int zz) {
  const auto vo = std::make_shared<PetBagVo>(type, zz);
  AddData(vo);
  PetContler::Ist().OpenCratePetAddView(vo);
}

int PetBagMould::SellPet_PB(const std::shared_ptr<PetBagVo>& vo) {
  const auto place = std::ranges::find(list, vo);
  if (place == list.end() || vo->pos != PET_POS::bag) return 0;
  // A mail can carry any aptitude, and a release must never cost pills.
  const int aptitude = std::max(vo->zz, 0);
  // The division drops the remainder: aptitude 250 pays 250 * 3 = 750 pills, and 99 pays 99.
  const int pills = SafeMul(aptitude, aptitude / 100 + 1);
  list.erase(place);
  GameMould::Ist().AddDan(pills);
  crgEvent_changeList.Invoke();
  return pills;
}

std::string PetBagMould::GetSpecialStr(const PetBagVo& pvo) {
  if (pvo.GetZZColor() < COLOR_TYPE::purple) return "特殊属性：无";
  const BasePro specials = pvo.CalSp();
  std::string text = "特殊属性：\n";
  for (const auto& [label, member] : kAffixLines) {
    if (specials.*member <= 0) continue;
    // Specials are kept in 1/10000, so 500 is shown as 5%.
    text += fmt::format("    {0}：+{1}%\n", label, specials.*member / 100);
  }
  return text;
}
