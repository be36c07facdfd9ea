/*
 * Holds another player's record and works out its hero. UpdateHero ties each item to the forge
 * record of its slot, recalculates and sums each kind of gear, and hands the sums to the hero.
 * OtherPlayerMould asks the server for records by nickname and passes those that arrive to its
 * listeners.
 */
#include "pk/opponent.h"

#include <algorithm>

#include "beasts/soul.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "net/nickname.h"
#include "net/server.h"
#include "pets/pet.h"
#include "pk/medal.h"
#include "relics/relic.h"
#include "rings/war_pattern.h"

namespace {

template <class Vo>
std::shared_ptr<Vo> FirstOfType(const std::vector<std::shared_ptr<Vo>>& list, int type) {
  const auto found = std::ranges::find(list, type, &Vo::type);
  return found == list.end() ? nullptr : *found;
}

template <class Vo>
BasePro RecalculatedSum(const std::vector<std::shared_ptr<Vo>>& list) {
  BasePro sum;
  for (const auto& entry : list) {
    // Recalculated before it is added, so the sum does not rest on stats from an earlier state.
    entry->Calculate();
    sum.AddValue(*entry);
  }
  return sum;
}

}  // namespace

OtherPlayerVo::OtherPlayerVo()
    : hero(std::make_shared<HeroVo>(1)),
      pet(std::make_shared<PetVo>()),
      medal(std::make_shared<MedalVo>()) {}

// The order matters: items get their forge records before they are summed, and the hero is
// calculated after all its parts are set. It writes to the items and the medal, so shared ones
// change for their other owners too.
void OtherPlayerVo::UpdateHero() {
  for (const auto& item : equip) {
    // An item with no record at all would borrow the stars of the player's own slot.
    const std::shared_ptr<ForgeVo> slot =
        item->type >= 1 ? FirstOfType(forge, item->type) : nullptr;
    item->otherVo = slot ? slot : std::make_shared<ForgeVo>();
  }
  hero->equipPro = RecalculatedSum(equip);
  hero->equipSkill = CalcEquipSkill();
  hero->ringPro = RecalculatedSum(ring);
  hero->petPro = pet;
  hero->medalPro = medal;
  medal->other = true;
  hero->xianPro = RecalculatedSum(xian);
  hero->godPro = RecalculatedSum(petEquip);
  hero->Calculate();
}

EquipSkillVo OtherPlayerVo::CalcEquipSkill() const { return EquipMould::BestSkills(equip); }

std::shared_ptr<EquipVo> OtherPlayerVo::GetEquipUsed(int type) const {
  return FirstOfType(equip, type);
}

std::shared_ptr<RingVo> OtherPlayerVo::GetRingUsed(int type) const {
  return FirstOfType(ring, type);
}

std::shared_ptr<PetEquipVo> OtherPlayerVo::GetDragonUsed(int type) const {
  return FirstOfType(petEquip, type);
}

std::string OtherPlayerVo::ShownName() const { return ShownNickname(nickname); }

void OtherPlayerMould::LoadPlayerData(const std::string& nickname) {
  // With an empty name no request goes out, so no event follows.
  if (!nickname.empty()) Server::LoadHero(nickname);
}

void OtherPlayerMould::LoadedData(const Opponent& vo) {
  // A missing record raises no event, and waiting listeners stay subscribed.
  if (vo) crgEvent_update.Invoke(vo);
}

void OtherPlayerMould::PlayerInfo(const std::string& nickname) {
  player_name = nickname;
  // Subscribed before the request, so the answer cannot come first.
  crgEvent_update.AddOnce(this, &OtherPlayerMould::ShowInfo);
  LoadPlayerData(nickname);
}
