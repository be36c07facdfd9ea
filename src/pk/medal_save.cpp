/*
 * Saves the medal as its level alone and rebuilds the rest from that. The section wraps the
 * player's medal, while the ParseVo pair also serves hero snapshots.
 */
#include "pk/medal_save.h"

#include "core/fields.h"
#include "pk/medal.h"

namespace {

void MedalFields(MedalVo& medal, FieldVisitor& visit) { visit("lv", medal.level); }

void SectionFields(MedalMould& model, FieldVisitor& visit) {
  visit(
      "data", [&] { return MedalSve::ParseVo(model.data); },
      [&](const Json& entry) { model.PutData(MedalSve::ParseVo(entry)); });
}

}  // namespace

Json MedalSve::Fsve() { return WriteFields(MedalMould::Ist(), SectionFields); }

void MedalSve::Load(const Json& section) { ReadFields(section, MedalMould::Ist(), SectionFields); }

// Goes through PutData, so listeners hear of the reset.
void MedalSve::Reset() { MedalMould::Ist().PutData(MedalVo::OfLevel(0)); }

Json MedalSve::ParseVo(const std::shared_ptr<MedalVo>& medal) {
  return medal ? WriteFields(*medal, MedalFields) : Json();
}

std::shared_ptr<MedalVo> MedalSve::ParseVo(const Json& entry) {
  if (entry.IsNull()) return nullptr;
  MedalVo stored;
  ReadFields(entry, stored, MedalFields);
  // The temporary has only its level read; OfLevel derives the price and stats that go with it.
  return MedalVo::OfLevel(stored.level);
}
