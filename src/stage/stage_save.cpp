/*
 * Saves and restores the stage and the end of the income buff. Each section has one field function
 * that serves both writing and reading, so the keys cannot drift apart.
 */
#include "stage/stage_save.h"

#include "core/fields.h"
#include "stage/income_buff.h"
#include "stage/stage_ladder.h"

namespace {

void LadderFields(MonMould& ladder, FieldVisitor& visit) {
  // Loading goes through Config, which clamps the stage and derives `stone` and `exp`; setting
  // `lv` alone would leave the old income.
  visit(
      "l", [&] { return ladder.lv; }, [&](const Json& js) { ladder.Config(js.AsInt()); });
  visit("ts", ladder.ts);
}

void BuffFields(int64_t& end, FieldVisitor& visit) { visit("ts", end); }

}  // namespace

Json MonSve::Fsve() { return WriteFields(MonMould::Ist(), LadderFields); }

void MonSve::Load(const Json& js) { ReadFields(js, MonMould::Ist(), LadderFields); }

void MonSve::Reset() {
  MonMould::Ist().Config(1);
  // Makes the next Get_Reward_MM start the clock without paying.
  MonMould::Ist().ts = 0;
}

Json StatusSve::Fsve() { return WriteFields(StatusMould::exp_rate_time, BuffFields); }

void StatusSve::Load(const Json& js) {
  if (js.IsNull()) return;
  ReadFields(js, StatusMould::exp_rate_time, BuffFields);
  // The multiplier itself is not saved, so it is worked out again from the end time.
  StatusMould::LoadUpdate();
}

void StatusSve::Reset() {
  StatusMould::exp_rate = 1;
  StatusMould::exp_rate_time = 0;
}
