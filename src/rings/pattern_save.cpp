/*
 * Stores each war pattern as type, quality and level only, and rebuilds the rest on loading. One
 * list of fields serves both directions, so reading and writing use the same keys.
 */
#include "rings/pattern_save.h"

#include "core/fields.h"
#include "rings/worn_patterns.h"

namespace {

void Fields(RingVo& pattern, FieldVisitor& visit) {
  visit("t", pattern.type);
  visit("c", pattern.qua);
  visit("l", pattern.level);
}

}  // namespace

Json RingSve::Fsve() { return ListSection(ParseList(RingMould::Ist().list)); }

void RingSve::Load(const Json& js) {
  // A null section leaves the current list as it is; Reset is what empties it.
  if (!js.IsNull()) RingMould::Ist().list = ParseList(js["list"]);
}

void RingSve::Reset() { RingMould::Ist().list.clear(); }

Json RingSve::ParseList(const std::vector<std::shared_ptr<RingVo>>& list) {
  return WriteList(list, [](const auto& pattern) { return WriteFields(*pattern, Fields); });
}

std::vector<std::shared_ptr<RingVo>> RingSve::ParseList(const Json& js) {
  return ReadList(js, [](const Json& entry) {
    auto pattern = std::make_shared<RingVo>();
    ReadFields(entry, *pattern, Fields);
    // Stats, colour and level cost are not stored, so they are derived again here.
    pattern->Config(pattern->type, pattern->qua, pattern->level);
    return pattern;
  });
}
