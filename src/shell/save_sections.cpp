/*
 * Supplies the save file with its table of sections and with the callbacks it needs from the
 * features. Each entry pairs a key with the functions that write, read and reset that part, so the
 * save code can walk the table without knowing the owners. The wiring has to be done before
 * SaveDataModel is initialised, which the start-up leaves to its last step.
 */
#include "shell/save_sections.h"

#include "activities/expedition.h"
#include "activities/gift_codes.h"
#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/sign_in.h"
#include "activities/task_save.h"
#include "activities/training.h"
#include "activities/welfare_crates.h"
#include "beasts/soul_save.h"
#include "dungeons/dungeon_save.h"
#include "equipment/equipment_save.h"
#include "forge/forge_save.h"
#include "hero/hero_save.h"
#include "items/bag_save.h"
#include "net/views/update_prompt.h"
#include "pets/fighting_pet.h"
#include "pets/pet_save.h"
#include "pets/spirit_field.h"
#include "pk/duels.h"
#include "pk/hero_snapshot.h"
#include "pk/medal_save.h"
#include "relics/relic_save.h"
#include "rings/pattern_save.h"
#include "save/player_save.h"
#include "save/save_file.h"
#include "stage/stage_save.h"

namespace {

// Fits owners whose three functions are called Fsve, Load and Reset. Sign and SevenDay call the
// first one Save, and Hero adds a check, so their entries are written out in full.
template <class Owner>
SaveSection Section(std::string_view key) {
  return {key, &Owner::Fsve, &Owner::Load, &Owner::Reset};
}

}  // namespace

// Assigns the whole table instead of appending to it, so a second call would not double the
// sections.
void WireSaveFile() {
  // The order is part of the file format, and "Forge" must be read before "Equip".
  // clang-format off
  SaveDataModel::sections = {
      Section<PlayerSve>("Player"),
      {"Hero", &HeroSve::Fsve, &HeroSve::Load, &HeroSve::Reset, &HeroSve::Check},
      Section<GoodsSve>("Goods"),
      Section<ForgeSve>("Forge"),
      Section<EquipSve>("Equip"),
      Section<MakeSve>("Make"),
      Section<RingSve>("Ring"),
      Section<SettingSve>("Set"),
      Section<MonSve>("Mon"),
      Section<TaskSve>("Task"),
      Section<CrateSve>("Crate"),
      Section<GiftSve>("Gift"),
      {"Sign", &SignSave::Save, &SignSave::Load, &SignSave::Reset},
      Section<GemCrateSve>("GB"),
      Section<FastCrateSve>("FB"),
      Section<ZWBossSve>("ZW"),
      Section<PetBossFsve>("PetBoss"),
      Section<PetSve>("Pet"),
      Section<FarmSve>("Fa"),
      Section<MedalSve>("Medal"),
      Section<StatusSve>("Status"),
      SaveDataModel::NumberSection("banTime", SaveDataModel::banTime),
      SaveDataModel::NumberSection("dstat", SaveDataModel::data_stat),
      Section<XianHunSve>("XianHun"),
      Section<XianHunBossSve>("XianHunBoss"),
      Section<TravelSve>("Travel"),
      Section<PetEquipSve>("PE"),
      {"SevenDay", &SevenDayGiftSve::Save, &SevenDayGiftSve::Load, &SevenDayGiftSve::Reset},
      Section<Travel2Sve>("Travel2"),
      Section<OnlineGiftSve>("online"),
      Section<PkSve>("pk"),
  };
  // clang-format on
  SaveDataModel::writeHero = WriteOwnHero;
  SaveDataModel::readHero = ReadOpponent;
  // Looks the pet up when called, not while wiring, so the star is that of the pet held at that
  // moment. The pet pointer must be set by then.
  SaveDataModel::fightingPetStar = [] { return PetMould::Ist().pet->star; };
  SaveDataModel::onBlacklisted = [] { ToUpdate::Show(ToUpdate::kNewVersion, true); };
}
