/*
 * Turns the bag's stacks into JSON and back. One field list serves both directions, so the keys
 * for writing and reading cannot drift apart, and only id and count are stored.
 */
#include "items/bag_save.h"

#include <algorithm>

#include "core/fields.h"
#include "items/bag.h"

namespace {

void Fields(GoodsVo& stack, FieldVisitor& visit) {
  visit("i", stack.id);
  visit("n", stack.num);
}

}  // namespace

Json GoodsSve::Fsve() { return ListSection(ParseList(GoodsMould::Ist().list)); }

void GoodsSve::Load(const Json& section) {
  // A null section leaves the bag as it is.
  if (!section.IsNull()) GoodsMould::Ist().list = ParseList(section["list"]);
}

void GoodsSve::Reset() { GoodsMould::Ist().list.clear(); }

Json GoodsSve::ParseList(const std::vector<GoodsVo>& stacks) {
  return WriteList(stacks, [](const GoodsVo& stack) { return ParseVo(stack); });
}

std::vector<GoodsVo> GoodsSve::ParseList(const Json& entries) {
  auto stacks = ReadList(entries, [](const Json& entry) { return ParseVo(entry); });
  std::ranges::stable_sort(stacks, {}, &GoodsVo::id);
  return stacks;
}

Json GoodsSve::ParseVo(GoodsVo stack) { return WriteFields(stack, Fields); }

GoodsVo GoodsSve::ParseVo(const Json& entry) {
  GoodsVo stored(0, 0);
  ReadFields(entry, stored, Fields);
  // Built anew from the stored id, because reading the fields leaves basic at the row for id 0.
  return {stored.id, stored.num};
}
