#pragma once

#include <memory>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "rings/war_pattern.h"

// The hero's war patterns: at most one of each type, and always worn.
class RingMould : public Singleton<RingMould> {
 public:
  // A missing row is none, or with `default_data` an empty one.
  static const Base_ring* GetCrDg(int type, int qua, bool default_data);
  // The row whose fragments create the type, or raise `owned`; an empty one past the top quality.
  static const Base_ring& NextStep(int type, const RingVo* owned);

  std::shared_ptr<RingVo> Get_RingUsed_RM(int type) const;
  // 1 for a type that is not owned.
  int Typelevel(int type) const;
  BasePro CalcHeroRing() const;

  void CreateRing_RM(int type);
  void UpgrateRing(const std::shared_ptr<RingVo>& vo);
  void UpLevel(const std::shared_ptr<RingVo>& vo);
  // Wears the pattern, and returns the one that it replaced.
  std::shared_ptr<RingVo> ChangeData(const std::shared_ptr<RingVo>& vo);

  // In the order created.
  std::vector<std::shared_ptr<RingVo>> list;
  static inline EventType<> crgEvent_DataChange;

 private:
  bool Owns(const std::shared_ptr<RingVo>& vo) const;
};
