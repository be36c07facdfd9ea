/*
 * Writes the state of the forge table and of making to JSON, reads it back and resets it.
 * TableFields and MakingFields each serve both directions, so a key is named once for writing and
 * reading. A field that needs more than a plain copy passes a pair of functions, the writer first.
 */
#include "forge/forge_save.h"

#include <algorithm>

#include "core/fields.h"
#include "forge/forge_table.h"
#include "forge/making.h"

namespace {

void TableFields(CrateMould& table, FieldVisitor& visit) {
  visit("l", table.lv);
  visit("u", table.upLv);
  visit("t", table.upTime);
}

// A stored list of another length is cut, or filled with 0.
template <size_t N>
void VisitFlags(FieldVisitor& visit, std::string_view key, std::array<int, N>& flags) {
  visit(
      key, [&] { return WriteList(flags, JsonCodec<int>::Write); },
      [&](const Json& js) {
        std::vector<Json> stored = js.Items();
        // Added entries are null and become 0 below: with N = 4, a stored 1, 1 is read as 1, 1, 0,
        // 0.
        stored.resize(N);
        std::ranges::transform(stored, flags.begin(),
                               [](const Json& flag) { return flag.IsNull() ? 0 : flag.AsInt(); });
      });
}

void MakingFields(MakeMould& making, FieldVisitor& visit) {
  // Loading goes through Config so that exp_lim is set along with the level.
  visit(
      "l", [&] { return making.level; }, [&](const Json& js) { making.Config(js.AsInt()); });
  visit("e", making.exp);
  visit("sc", MakeMould::sell_equip_color);
  VisitFlags(visit, "ap", MakeMould::sell_equip_ap);
  VisitFlags(visit, "sk", MakeMould::sell_equip_sk);
  visit("smsg", making.isShowMsg);
  visit("am", making.isAutoMake);
}

}  // namespace

Json CrateSve::Fsve() { return WriteFields(CrateMould::Ist(), TableFields); }
void CrateSve::Load(const Json& js) { ReadFields(js, CrateMould::Ist(), TableFields); }

void CrateSve::Reset() {
  CrateMould& table = CrateMould::Ist();
  // Equal levels mean that no upgrade is running.
  table.lv = table.upLv = 1;
  table.upTime = 0;
}

Json MakeSve::Fsve() { return WriteFields(MakeMould::Ist(), MakingFields); }
void MakeSve::Load(const Json& js) { ReadFields(js, MakeMould::Ist(), MakingFields); }

void MakeSve::Reset() {
  MakeMould& making = MakeMould::Ist();
  making.Config(1);
  making.exp = 0;
  making.isShowMsg = true;
  making.isAutoMake = making.isMaking = false;
  // Below quality 0, so no item is sold for its colour.
  MakeMould::sell_equip_color = -1;
  MakeMould::sell_equip_ap = {};
  MakeMould::sell_equip_sk = {};
}
