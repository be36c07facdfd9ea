/*
 * Turns the wallet with its counters and two settings into JSON objects and back. One field list
 * per section serves both directions, so a field added to a list is written and read alike. A
 * reset is a load too: it takes the section's own output, sets the values to 0 and reads that in.
 */
#include "save/player_save.h"

#include "core/fields.h"
#include "save/settings.h"
#include "save/wallet.h"

namespace {

// The quoted names are the keys in players' saves, so renaming one cuts off what was stored under
// the old name.
void WalletFields(GameMould& wallet, FieldVisitor& visit) {
  visit("gold", wallet.gold);
  visit("gem", wallet.gem);
  visit("stone", wallet.stone);
  visit("piece", wallet.piece);
  visit("candy", wallet.candy);
  visit("dan", wallet.dan);
  // From here to "rep_gem" the fields are static, so they are not reached through `wallet`.
  visit("task_gem", GameMould::task_gem);
  visit("cost_gem", GameMould::cost_gem);
  visit("adv_num", GameMould::adv_num);
  visit("lst", GameMould::lastTime);
  visit("mg", GameMould::mail_gem);
  visit("udi", GameMould::updataIndex);
  visit("rep_gem", GameMould::rep_gem);
  visit("cre", wallet.credit);
}

// Both fields are static; the unused parameter gives this list the same signature as WalletFields.
void SettingFields(SettingMould& /*settings*/, FieldVisitor& visit) {
  visit("ab", SettingMould::auto_crate_adv);
  visit("nt", SettingMould::name_time);
}

// Every member of both sections starts at 0.
Json Zeroed(const Json& section) {
  Json zeroed = Json::Object();
  for (const auto& [key, value] : section.Members()) zeroed.Set(key, 0);
  return zeroed;
}

}  // namespace

Json PlayerSve::Fsve() { return WriteFields(GameMould::Ist(), WalletFields); }
void PlayerSve::Load(const Json& js) { ReadFields(js, GameMould::Ist(), WalletFields); }
void PlayerSve::Reset() { Load(Zeroed(Fsve())); }

Json SettingSve::Fsve() { return WriteFields(SettingMould::Ist(), SettingFields); }
void SettingSve::Load(const Json& js) { ReadFields(js, SettingMould::Ist(), SettingFields); }
void SettingSve::Reset() { Load(Zeroed(Fsve())); }
