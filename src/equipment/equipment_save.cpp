/*
 * Converts slot records and items to and from JSON. One field function per type serves both
 * writing and reading, which keeps the keys in step. Derived values are not stored: reading an
 * entry ends by computing them again. Loading replaces the live list without raising the list's
 * events.
 */
#include "equipment/equipment_save.h"

#include "core/fields.h"
#include "equipment/worn_equipment.h"

namespace {

void SlotFields(ForgeVo& record, FieldVisitor& visit) {
  visit("t", record.type);
  visit("s", record.star);
  visit("r", record.refine);
}

// Totals and `otherVo` are left out. Renaming a key here would cut off the values in existing
// saves.
void ItemFields(EquipVo& item, FieldVisitor& visit) {
  visit("i", item.typeid_);
  visit("c", item.color);
  visit("t", item.type);
  visit("l", item.level);
  visit("p", item.price);
  visit("mr", item.mhp_rnd);
  visit("ar", item.atk_rnd);
  visit("dr", item.def_rnd);
  visit("sr", item.spe_rnd);
  visit("xx", item.xx);
  visit("fj", item.fj);
  visit("lj", item.lj);
  visit("sb", item.sb);
  visit("bj", item.bj);
  visit("jh", item.jh);
  visit("ha", item.hurt_add);
  visit("hc", item.hurt_rec);
  visit("mp", item.mhp_per);
  visit("ap", item.atk_per);
  visit("dp", item.def_per);
  visit("sp", item.spe_per);
  visit("sid", item.skill_id);
  visit("slv", item.skill_lv);
}

}  // namespace

Json ForgeSve::Fsve() { return ListSection(ParseList(ForgeMould::Ist().list)); }

void ForgeSve::Load(const Json& section) {
  // A missing section leaves the current list as it is; clearing it takes Reset.
  if (!section.IsNull()) ForgeMould::Ist().list = ParseList(section["list"]);
}

void ForgeSve::Reset() { ForgeMould::Ist().list.clear(); }

Json ForgeSve::ParseList(const ForgeList& records) {
  return WriteList(records, [](const auto& record) { return WriteFields(*record, SlotFields); });
}

ForgeList ForgeSve::ParseList(const Json& entries) {
  return ReadList(entries, [](const Json& entry) {
    auto record = std::make_shared<ForgeVo>();
    ReadFields(entry, *record, SlotFields);
    // Looks up the star rows and works out the refine bonus, neither of which is saved.
    record->Config();
    return record;
  });
}

Json EquipSve::Fsve() { return ListSection(ParseList(EquipMould::Ist().list)); }

void EquipSve::Load(const Json& section) {
  if (!section.IsNull()) EquipMould::Ist().list = ParseList(section["list"]);
}

void EquipSve::Reset() { EquipMould::Ist().list.clear(); }

Json EquipSve::ParseList(const EquipList& items) {
  return WriteList(items, [](const auto& item) { return WriteFields(*item, ItemFields); });
}

EquipList EquipSve::ParseList(const Json& entries) {
  return ReadList(entries, [](const Json& entry) {
    // The constructor draws fresh rolls, which the saved ones then replace.
    auto item = std::make_shared<EquipVo>();
    ReadFields(entry, *item, ItemFields);
    // A skill level means nothing without a skill, so an entry without an id loses its level.
    if (entry["sid"].IsNull()) item->skill_lv = 0;
    // Must follow the fields it computes from. `otherVo` is not set yet, so this uses the local
    // player's slots; whoever sets it later has to calculate again.
    item->Calculate();
    return item;
  });
}
