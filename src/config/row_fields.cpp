/*
 * Binds JSON keys to the members of each config row type. JsonToData in tables.cpp makes a blank
 * row and passes it with the name RowFields to ReadFields, and the type of the row picks the
 * overload. Each overload then hands the visitor a key together with a reference to the member, so
 * the visitor can write straight into the row. A member that isn't visited here keeps the default
 * from its declaration, so a new column needs a line here as well as a member in rows.h.
 */
#include "config/row_fields.h"

void RowFields(Base_goods& row, FieldVisitor& visit) {
  // The one key in these overloads that differs from the name of its member.
  visit("typeid", row.typeid_);
  visit("icon", row.icon);
  visit("name", row.name);
  visit("des", row.des);
  visit("production", row.production);
  visit("type", row.type);
  visit("level", row.level);
  visit("price", row.price);
  visit("color", row.color);
}

void RowFields(Base_crateLv& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("time", row.time);
  visit("cost", row.cost);
  visit("all", row.all);
  visit("price", row.price);
  visit("c0", row.c0);
  visit("c1", row.c1);
  visit("c2", row.c2);
  visit("c3", row.c3);
  visit("c4", row.c4);
  visit("c5", row.c5);
  visit("c6", row.c6);
}

void RowFields(Base_star& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("per", row.per);
  visit("cost", row.cost);
}

void RowFields(Base_task& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("type", row.type);
  visit("name", row.name);
  visit("des", row.des);
  // A flat list of numbers, whereas `goods` below is a list of lists; the member's type decides
  // which shape the visitor is given.
  visit("next_tasks", row.next_tasks);
  visit("condType", row.condType);
  visit("condNum", row.condNum);
  visit("gem", row.gem);
  visit("gold", row.gold);
  visit("exp", row.exp);
  visit("goods", row.goods);
  visit("guide", row.guide);
  visit("hide", row.hide);
  visit("lv", row.lv);
}

void RowFields(Base_ring& row, FieldVisitor& visit) {
  // Base_ring inherits its attributes from BasePro, so the shared array supplies both key and
  // member. An attribute added to kAttributeFields becomes a key of this table too.
  for (const auto& [key, member] : kAttributeFields) visit(key, row.*member);
  visit("type", row.type);
  visit("qua", row.qua);
  visit("color", row.color);
  visit("rate", row.rate);
  visit("stid", row.stid);
  visit("snum", row.snum);
}

void RowFields(Base_zw_boss& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("level", row.level);
  visit("diff", row.diff);
  visit("start", row.start);
  visit("end", row.end);
  visit("zwsp", row.zwsp);
  visit("zwsj", row.zwsj);
}

void RowFields(Base_pet& row, FieldVisitor& visit) {
  visit("body", row.body);
  visit("name", row.name);
}

void RowFields(Base_petStar& row, FieldVisitor& visit) {
  visit("star", row.star);
  visit("exp", row.exp);
  // Base_petStar doesn't derive from BasePro, so these four stats are bound by hand and not
  // through kAttributeFields.
  visit("atk", row.atk);
  visit("def", row.def);
  visit("mhp", row.mhp);
  visit("spe", row.spe);
}

void RowFields(Base_farm& row, FieldVisitor& visit) {
  visit("level", row.level);
  visit("star", row.star);
  visit("gold", row.gold);
  visit("exp", row.exp);
  visit("lim", row.lim);
  visit("diff", row.diff);
}

void RowFields(Base_pet_boss& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("level", row.level);
  visit("start", row.start);
  visit("end", row.end);
  visit("diff", row.diff);
  visit("egg", row.egg);
  visit("dan", row.dan);
}

void RowFields(Base_gift& row, FieldVisitor& visit) {
  visit("id", row.id);
  // Kept as written in the file; LoadConfig lowers its case only for the table key.
  visit("key", row.key);
  visit("gem", row.gem);
  // A single number here, unlike the nested list of the same name in Base_task.
  visit("goods", row.goods);
  visit("lv", row.lv);
  visit("mdk", row.mdk);
  visit("sp", row.sp);
}

void RowFields(Base_equip_skill& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("level", row.level);
  visit("per", row.per);
}

void RowFields(Base_xh_boss& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("level", row.level);
  // Table::FindBand reads `start` and `end` by these names and counts both ends as inside the
  // band.
  visit("start", row.start);
  visit("end", row.end);
  visit("diff", row.diff);
  visit("exp", row.exp);
  visit("num", row.num);
  visit("c1", row.c1);
  visit("c2", row.c2);
  visit("c3", row.c3);
  visit("c4", row.c4);
  visit("c5", row.c5);
  visit("c6", row.c6);
}

void RowFields(Base_travel& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("start", row.start);
  visit("end", row.end);
  visit("num", row.num);
  visit("c1", row.c1);
  visit("c2", row.c2);
  visit("c3", row.c3);
  visit("c4", row.c4);
  visit("c5", row.c5);
  visit("c6", row.c6);
}

void RowFields(Base_travel2& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("start", row.start);
  // Sort key of ConfigData::travel2List, not a flag to be tested.
  visit("show", row.show);
  visit("name", row.name);
  visit("time", row.time);
  visit("cost", row.cost);
  visit("min", row.min);
  visit("max", row.max);
}

void RowFields(Base_onlineGift& row, FieldVisitor& visit) {
  visit("id", row.id);
  visit("time", row.time);
  visit("gem", row.gem);
}
