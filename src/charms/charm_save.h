/*
 * Converts an inventory of charms to JSON and back. Fsve and Load share one field list, which
 * passes the charms through ParseList and then ParseVo, with CharmRecord as the go-between. The
 * argument picks the overload: charms are written, JSON is read.
 */
#pragma once

#include <memory>

#include "charms/charm.h"
#include "core/fields.h"

// All that is stored of a charm; its attributes follow from it.
struct CharmRecord {
  // The same list serves writing and reading, so the two cannot drift apart. Renaming a key cuts
  // off the values already saved under it.
  static void Fields(CharmRecord& record, FieldVisitor& visit) {
    visit("t", record.type);
    visit("q", record.qua);
    visit("lv", record.level);
    visit("p", record.pos);
  }

  int type = 0;
  int qua = 0;
  int level = 0;
  EQUIP_POS pos{};
};

// The save section of an inventory. A hero snapshot holds the same entries.
template <class Mould>
class CharmSave {
 public:
  using Item = typename Mould::Item;
  using List = typename Mould::List;

  static Json Fsve() { return WriteFields(Mould::Ist(), Fields); }
  static void Load(const Json& js) { ReadFields(js, Mould::Ist(), Fields); }
  static void Reset() { Mould::Ist().SetData(List{}); }

  // Bag charms beyond the capacity are left out.
  static Json ParseList(const List& items) {
    List kept;
    int inBag = 0;
    for (const Item& item : items) {
      // Worn charms never reach the counter. With a capacity of 2, the third bag charm in list
      // order is dropped.
      if (!item->InBag() || ++inBag <= Mould::MaxNum) kept.push_back(item);
    }
    return WriteList(kept, [](const Item& item) { return ParseVo(item); });
  }

  static List ParseList(const Json& entries) {
    return ReadList(entries, [](const Json& entry) { return ParseVo(entry); });
  }

  static Json ParseVo(const Item& item) {
    CharmRecord record{item->type, item->qua, item->level, item->pos};
    return WriteFields(record, CharmRecord::Fields);
  }

  static Item ParseVo(const Json& entry) {
    CharmRecord record;
    ReadFields(entry, record, CharmRecord::Fields);
    // Type, quality and level are all int, so a swapped order would still compile.
    return std::make_shared<typename Item::element_type>(record.type, record.qua, record.level,
                                                         record.pos);
  }

 private:
  static void Fields(Mould& inventory, FieldVisitor& visit) {
    visit(
        "list", [&] { return ParseList(inventory.list); },
        [&](const Json& entries) { inventory.SetData(ParseList(entries)); });
  }
};
