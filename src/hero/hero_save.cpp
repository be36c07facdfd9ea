/*
 * Writes the hero to the save and reads it back through one list of fields that serves both
 * directions. Attributes and power are not stored but recalculated after reading.
 */
#include "hero/hero_save.h"

#include "core/fields.h"
#include "hero/hero.h"

namespace {

void Fields(HeroVo& hero, FieldVisitor& visit) {
  // Has to stay first: reading it replaces the whole hero, to get the limits of that level, and
  // would wipe fields read earlier.
  visit(
      "lv", [&] { return hero.level; }, [&](const Json& js) { hero = HeroVo(js.AsInt()); });
  visit("exp", hero.exp);
  visit("body", hero.body);
  visit("fp", hero.fp);
  visit("phy", hero.fp_phy);
  visit("str", hero.fp_str);
  visit("agi", hero.fp_agi);
}

}  // namespace

Json HeroSve::Fsve() {
  Json section = Json::Object();
  section.Set("data", ParseVo(HeroMould::Ist().data));
  return section;
}

void HeroSve::Load(const Json& js) {
  if (!js.IsNull()) HeroMould::Ist().data = ParseVo(js.Require("data"));
}

// Parses and drops the result, so bad data shows up while the present hero stays untouched.
void HeroSve::Check(const Json& js) { ParseVo(js.Require("data")); }

void HeroSve::Reset() { HeroMould::Ist().data = std::make_shared<HeroVo>(1); }

Json HeroSve::ParseVo(const std::shared_ptr<HeroVo>& hero) {
  return hero ? WriteFields(*hero, Fields) : Json();
}

std::shared_ptr<HeroVo> HeroSve::ParseVo(const Json& js) {
  if (js.IsNull()) return nullptr;
  auto hero = std::make_shared<HeroVo>();
  ReadFields(js, *hero, Fields);
  hero->Calculate();
  return hero;
}
