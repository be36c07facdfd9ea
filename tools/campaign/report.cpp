/*
 * Turns the state of the running game into JSON, reading the models and changing nothing.
 * Milestones stands alone as the snapshot of the first visit, and DayReport repeats its members at
 * the top level of each day's line. The hero, the upgrades and the sources of attack are nested
 * objects under that line. The models are read at the moment of the call, so a report has to be
 * made before the game moves on.
 */
#include "campaign/report.h"

#include "beasts/soul.h"
#include "campaign/player.h"
#include "equipment/slots.h"
#include "forge/forge_table.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "pets/fighting_pet.h"
#include "pets/spirit_field.h"
#include "pk/medal.h"
#include "relics/relic.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"

namespace {

// Starts from an explicit object, so that an empty list would still print as one. The values are
// int, and a wider one in the braces would not compile without a cast.
Json ObjectOf(std::initializer_list<std::pair<const char*, int>> members) {
  Json object = Json::Object();
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

template <class List, class Member>
int Sum(const List& list, Member member) {
  // The items are pointers, and the member to add is passed in, so one function totals levels or
  // qualities: levels 3, 5 and 1 give 9. An empty list gives 0.
  int sum = 0;
  for (const auto& item : list) sum += (*item).*member;
  return sum;
}

// Levels of like things are summed.
Json Upgrades() {
  // Dereferenced without a check, so a pet has to exist by the time of the report.
  const PetVo& pet = *PetMould::Ist().pet;
  const auto& patterns = RingMould::Ist().list;
  // Kept in a variable because it is summed twice below, once for levels and once for qualities.
  const auto souls = XianHunMould::Ist().GetDragonUsed();
  return ObjectOf({{"make_level", MakeMould::Ist().level},
                   {"stars", ForgeMould::Ist().StarNums_FM()},
                   {"refines", ForgeMould::Ist().RefineNums_FM()},
                   {"pet_level", pet.level},
                   {"pet_star", pet.star},
                   {"field", FarmMould::Ist().level},
                   {"pattern_levels", Sum(patterns, &RingVo::level)},
                   {"pattern_qualities", Sum(patterns, &RingVo::qua)},
                   {"relic_levels", Sum(PetEquipMould::Ist().GetDragonUsed(), &Charm::level)},
                   {"soul_levels", Sum(souls, &Charm::level)},
                   {"soul_qualities", Sum(souls, &Charm::qua)},
                   {"medal", MedalMould::Ist().data->level}});
}

Json AttackBySource(const HeroVo& hero) {
  // The share from points is worked out here from the hero's str; the others are read as their
  // owners hold them.
  return ObjectOf({{"points", HeroVo::FromPoints(hero.str, HeroVo::kAttackShare)},
                   {"equipment", hero.equipPro.atk},
                   {"pet", PetMould::Ist().pet->atk},
                   {"relics", hero.godPro.atk},
                   {"patterns", hero.ringPro.atk},
                   {"medal", MedalMould::Ist().data->atk},
                   {"souls", hero.xianPro.atk}});
}

}  // namespace

Json Milestones(const Player& player) {
  return ObjectOf({{"level", HeroMould::HeroLev()},
                   {"stage", MonMould::Ist().lv},
                   {"forge_table", CrateMould::Ist().lv},
                   {"tasks", player.TasksHandedIn()}});
}

Json DayReport(int64_t day, const Player& player) {
  // A reference to the live hero, used both for the totals and for the sources of attack, so the
  // two describe the same state.
  const HeroVo& hero = *HeroMould::Ist().data;
  Json line = Json::Object();
  line.Set("day", day);
  for (const auto& [key, value] : Milestones(player).Members()) line.Set(key, value);
  line.Set("defeats", player.Defeats());
  // Spending moves gems from the purse to the cost_gem counter, so the sum does not fall when the
  // player buys: 300 counted and 50 held make 350.
  line.Set("gems_earned", GameMould::cost_gem + GameMould::Ist().gem.Num());
  line.Set("gems_from_tasks", GameMould::task_gem);
  line.Set("hero", ObjectOf({{"power", hero.power},
                             {"health", hero.mhp},
                             {"attack", hero.atk},
                             {"defence", hero.def}}));
  line.Set("upgrades", Upgrades());
  line.Set("attack_from", AttackBySource(hero));
  return line;
}
