/*
 * Turns a hero and its gear into snapshot JSON and back. One Fields function serves both
 * directions, so a key cannot differ between writing and reading. WriteOwnHero gathers what the
 * player has in use into a temporary record; ReadOpponent fills a new one and then works out its
 * attributes.
 */
#include "pk/hero_snapshot.h"

#include "beasts/soul_save.h"
#include "config/config_manager.h"
#include "core/fields.h"
#include "core/timers.h"
#include "equipment/equipment_save.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "hero/hero_save.h"
#include "pets/fighting_pet.h"
#include "pets/pet_save.h"
#include "pk/medal.h"
#include "pk/medal_save.h"
#include "relics/relic_save.h"
#include "rings/pattern_save.h"
#include "rings/worn_patterns.h"

namespace {

// Pairs the two ParseList overloads of a save class: the first lambda writes, the second replaces
// the list.
template <class Save, class List>
void ListField(FieldVisitor& visit, std::string_view key, List& list) {
  visit(
      key, [&] { return Save::ParseList(list); },
      [&](const Json& js) { list = Save::ParseList(js); });
}

template <class Save, class Record>
void RecordField(FieldVisitor& visit, std::string_view key, Record& record) {
  visit(
      key, [&] { return Save::ParseVo(record); },
      [&](const Json& js) { record = Save::ParseVo(js); });
}

void Fields(OtherPlayerVo& player, FieldVisitor& visit) {
  visit("lkey", player.lk);
  visit("name", player.nickname);
  // Writing stamps the current time and ignores `player.time`; reading stores the stamp.
  visit(
      "time", [] { return TimerModel::NowTime(); },
      [&](const Json& js) { player.time = js.AsInt(); });
  RecordField<HeroSve>(visit, "Hero", player.hero);
  ListField<ForgeSve>(visit, "Forge", player.forge);
  ListField<EquipSve>(visit, "Equip", player.equip);
  ListField<RingSve>(visit, "Ring", player.ring);
  // The pet is dereferenced, so the record must have one when it is written.
  visit(
      "Pet", [&] { return PetSve::ParseVo(*player.pet); },
      [&](const Json& js) { player.pet = PetSve::ParsePetVo(js); });
  RecordField<MedalSve>(visit, "Medal", player.medal);
  ListField<XianHunSve>(visit, "XianHun", player.xian);
  ListField<PetEquipSve>(visit, "PE", player.petEquip);
}

}  // namespace

void WriteOwnHero(Json& snapshot) {
  OtherPlayerVo own;
  own.lk = ConfigManager::localKey;
  own.nickname = ConfigManager::nickname;
  // Hero, pet and medal are shared with the player, not copied. UpdateHero must not run on this
  // record: it would mark the player's own medal as another's.
  own.hero = HeroMould::Ist().data;
  own.forge = ForgeMould::Ist().list;
  own.equip = EquipMould::Ist().list;
  own.ring = RingMould::Ist().list;
  own.pet = PetMould::Ist().pet;
  own.medal = MedalMould::Ist().data;
  own.xian = XianHunMould::Ist().GetDragonUsed();
  own.petEquip = PetEquipMould::Ist().GetDragonUsed();

  FieldVisitor writer(snapshot, false);
  Fields(own, writer);
}

Opponent ReadOpponent(const Json& snapshot) {
  auto player = std::make_shared<OtherPlayerVo>();
  ReadFields(snapshot, *player, Fields);
  // Comes last, since it sums the lists that were just read.
  player->UpdateHero();
  return player;
}
