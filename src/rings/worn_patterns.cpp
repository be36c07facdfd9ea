/*
 * Keeps the hero's war patterns and changes them on behalf of the views. Creating, raising and
 * levelling each end in crgEvent_DataChange, which tells open windows to redraw. ChangeData keeps
 * the list to one pattern of each type, and the other changes first check with Owns that the
 * pattern is in it.
 */
#include "rings/worn_patterns.h"

#include <algorithm>

#include "config/tables.h"
#include "core/alert.h"
#include "core/messages.h"
#include "engine/numbers.h"
#include "items/bag.h"

namespace {

void RefuseForFragments() { Alert::Show("战纹碎片不足"); }

void AnnounceCrafted(const RingVo& pattern) {
  RingMould::crgEvent_DataChange.Invoke();
  MessageModel::Show(RingVo::TypeName(pattern.type) + "合成成功");
}

}  // namespace

const Base_ring* RingMould::GetCrDg(int type, int qua, bool default_data) {
  return ConfigData::ringDic.Find({type, qua}, default_data);
}

const Base_ring& RingMould::NextStep(int type, const RingVo* owned) {
  // Quality 0 is the step that creates a pattern; an owned one at quality 2 gets the row of
  // quality 3.
  return *GetCrDg(type, owned ? SafeAdd(owned->qua, 1) : 0, true);
}

std::shared_ptr<RingVo> RingMould::Get_RingUsed_RM(int type) const {
  const auto found = std::ranges::find(list, type, &RingVo::type);
  return found == list.end() ? nullptr : *found;
}

int RingMould::Typelevel(int type) const {
  const auto pattern = Get_RingUsed_RM(type);
  return pattern ? pattern->level : 1;
}

BasePro RingMould::CalcHeroRing() const {
  BasePro sum;
  for (const auto& pattern : list) sum.AddValue(*pattern);
  return sum;
}

// An owned pattern of this type would be replaced by a new one at quality 0 and level 1, so
// HeroRing calls this only when there is none. The fragments are paid before the list changes, and
// a refusal leaves it as it was.
void RingMould::CreateRing_RM(int type) {
  if (type < 1 || type > RingVo::kTypes) return;
  const auto pattern = std::make_shared<RingVo>();
  pattern->Config(type, 0, 1);
  if (!GoodsMould::Ist().UseGoods(pattern->basic->stid, pattern->basic->snum)) {
    return RefuseForFragments();
  }
  ChangeData(pattern);
  AnnounceCrafted(*pattern);
}

void RingMould::UpgrateRing(const std::shared_ptr<RingVo>& vo) {
  if (!Owns(vo)) return;
  if (!vo->Upgrate()) return RefuseForFragments();
  AnnounceCrafted(*vo);
}

void RingMould::UpLevel(const std::shared_ptr<RingVo>& vo) {
  if (!Owns(vo)) return;
  vo->UpLevel();
  crgEvent_DataChange.Invoke();
}

// Returns null when nothing was replaced, and also when vo is null or already worn, in which case
// no event is raised.
std::shared_ptr<RingVo> RingMould::ChangeData(const std::shared_ptr<RingVo>& vo) {
  if (!vo || Owns(vo)) return nullptr;
  auto replaced = Get_RingUsed_RM(vo->type);
  // With no pattern of the type, replaced is null and nothing is erased.
  std::erase(list, replaced);
  list.push_back(vo);
  crgEvent_DataChange.Invoke();
  return replaced;
}

// Compares pointers, not contents: a copy with the same type, quality and level is not owned.
bool RingMould::Owns(const std::shared_ptr<RingVo>& vo) const {
  return std::ranges::find(list, vo) != list.end();
}
