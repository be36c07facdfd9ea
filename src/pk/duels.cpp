/*
 * Keeps three opponents on offer, pays for fights with them and saves both. A timer marks
 * refreshes as due and refills the daily counts. Each slot pairs a built opponent with the JSON
 * that it came from, and the save writes that JSON back instead of the opponent. Pk starts a fight
 * with someone on offer, and BattleEnd empties the slot and pays the prestige.
 */
#include "pk/duels.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/alert.h"
#include "core/attribute_text.h"
#include "core/fields.h"
#include "core/growth.h"
#include "core/timers.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "net/server.h"
#include "pets/fighting_pet.h"
#include "pk/medal.h"
#include "rings/worn_patterns.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"

namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr int kMirrorPercent = 85;

// A snapshot lies two levels down in the save. One that is nested just within the limit where it
// arrives would be beyond it there, and cost the player the whole file.
void CheckFitsInSave(const Json& snapshot) { Json::Parse("[[" + snapshot.Dump() + "]]"); }

void Fields(PkMould& /*model*/, FieldVisitor& visit) {
  visit("cd", PkMould::next_cd);
  visit("dc", PkMould::doubl_cre);
  visit("tc", PkMould::today_cre);
  visit("ts", PkMould::pk_num_cd);
  visit("fp", PkMould::flash_player);
}

}  // namespace

std::array<PkMould::Slot, PkMould::MAX_NUM> PkMould::Slots() {
  // The slots hold references, so filling or emptying one changes the static members.
  return {{{"d0", player0, js_p0}, {"d1", player1, js_p1}, {"d2", player2, js_p2}}};
}

void PkMould::FillSlots(const Json& object) {
  for (const auto& [key, value] : object.Members()) {
    for (const Slot& slot : Slots()) {
      // Other keys are passed over, which lets Load hand in the whole section with its counters.
      if (key == slot.key) slot.Fill(value);
    }
  }
}

void PkMould::Slot::Fill(const Json& snapshot) const {
  try {
    // Both calls that can throw come before `raw` is set, so player and JSON stay a matching pair.
    CheckFitsInSave(snapshot);
    player = snapshot.IsNull() ? MySelf() : SaveDataModel::ParseHero(snapshot);
    raw = snapshot;
  } catch (const JsonError& error) {
    LogWarning(fmt::format("The opponent {0} cannot be read: {1}", key, error.what()));
  }
}

void PkMould::Slot::Empty() const {
  player = nullptr;
  raw = {};
}

void PkMould::Init() { TimerModel::Timer(1000).Event_Time.AddOnce(&On_Timer); }

void PkMould::On_Timer() {
  const int64_t now = TimerModel::NowTime();
  const int64_t today = TimerModel::Today();
  if (now >= next_cd) {
    // Refreshes fall on multiples of 1200 seconds since Today(). At 5000 seconds, 5000 % 1200 =
    // 200, so the next is 1000 seconds away, at 6000.
    next_cd = SafeAdd(now, PLAY_CD - SafeSub(now, today) % PLAY_CD);
    flash_player = 1;
  }
  if (now >= pk_num_cd) {
    pk_num_cd = SafeAdd(today, kSecondsPerDay);
    today_cre = PK_NUM;
    doubl_cre = PK_DB_NUM;
    UpdateData();
  }
}

void PkMould::FlashData_PM() {
  if (HeroMould::HeroLev() < OpenMould::pk_lv || Server::pk <= 0) return;
  Server::Pkdata();
  // Cleared when the query is sent, not when the reply arrives.
  flash_player = 0;
}

void PkMould::Pk(const Opponent& vo) {
  // Compares pointers, so an opponent who has already been fought and removed cannot be fought
  // again.
  const auto holdsIt = [&vo](const Slot& slot) { return slot.player == vo; };
  if (!vo || std::ranges::none_of(Slots(), holdsIt)) return;
  currentPlayer = vo;
  MonMould::Ist().PlayerBattle(*vo, MON_TYPE::player);
  UpdateData();
}

void PkMould::BattleEnd(bool win) {
  if (!currentPlayer) return;
  Del(currentPlayer);
  GetReward_PM(win);
  // Cleared after the reward, which reads the opponent's level. From then on a second call returns
  // at once and pays nothing.
  currentPlayer = nullptr;
  UpdateData();
}

void PkMould::Del(const Opponent& vo) {
  for (const Slot& slot : Slots()) {
    if (slot.player != vo) continue;
    slot.Empty();
    break;
  }
  UpdateData();
}

void PkMould::GetReward_PM(bool win) const {
  if (!currentPlayer) return;
  if (today_cre <= 0) return Alert::Show(win ? "挑战胜利！" : "挑战失败");
  --today_cre;
  int prestige = LvCre(currentPlayer->hero->level);
  if (doubl_cre > 0) {
    --doubl_cre;
    prestige *= 2;
  }
  // A loss uses up the same daily counts as a win. Against level 135 a win pays 26, or 52 while
  // doubled, and a loss 13 or 26.
  if (!win) prestige /= 2;
  Alert::Show(win ? fmt::format("挑战胜利，获得{0}威望！", prestige)
                  : fmt::format("挑战失败，获得{0}威望！", prestige));
  GameMould::Ist().AddCredit(prestige);
}

// Grows in steps of ten levels: 109 still gives 20, 110 gives 22.
int PkMould::LvCre(int level) { return level <= 100 ? 20 : (level - 100) / 10 * 2 + 20; }

Opponent PkMould::MySelf() {
  const HeroVo& own = *HeroMould::Ist().data;
  auto mirror = std::make_shared<OtherPlayerVo>();
  mirror->nickname = "玩家";
  HeroVo& hero = *mirror->hero = HeroVo(own.level);
  hero.body = own.body;
  hero.fp_phy = own.fp_phy;
  hero.fp_str = own.fp_str;
  hero.fp_agi = own.fp_agi;
  mirror->equip = EquipMould::Ist().list;
  mirror->forge = ForgeMould::Ist().list;
  mirror->ring = RingMould::Ist().list;
  mirror->pet = PetMould::Ist().pet;
  // A medal of its own, because UpdateHero marks the medal as another player's.
  mirror->medal = MedalVo::OfLevel(MedalMould::Ist().data->level);
  mirror->UpdateHero();
  // The items are still the player's. Left bound to a blank record, they would miss later stars.
  for (const auto& item : mirror->equip) item->otherVo = nullptr;

  // Must follow UpdateHero, which works the stats out anew. 1000 becomes 850.
  for (const auto& [label, stat] : kBaseStatLines) {
    hero.*stat = ClampToInt(int64_t{hero.*stat} * kMirrorPercent / 100);
  }
  return mirror;
}

Json PkSve::Fsve() {
  Json section = WriteFields(PkMould::Ist(), Fields);
  for (const PkMould::Slot& slot : PkMould::Slots()) {
    // A mirror's JSON is null and is still written, so that loading builds a mirror again. An
    // empty slot gets no key.
    if (slot.player) section.Set(slot.key, slot.raw);
  }
  return section;
}

void PkSve::Load(const Json& section) {
  if (section.IsNull()) return;
  ReadFields(section, PkMould::Ist(), Fields);
  PkMould::FillSlots(section);
}

void PkSve::Reset() {
  // Zero times are already past, so the next tick refills the daily counts.
  PkMould::next_cd = PkMould::pk_num_cd = 0;
  PkMould::today_cre = PkMould::doubl_cre = 0;
  PkMould::flash_player = 1;
  for (const PkMould::Slot& slot : PkMould::Slots()) slot.Empty();
}
