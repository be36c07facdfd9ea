// Stars and refine levels belong to the twelve slots, and help whatever item is worn there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/rows.h"
#include "core/event.h"
#include "core/singleton.h"
#include "equipment/equipment.h"

// One slot. Its four stats are the refine bonus.
class ForgeVo : public BasePro {
 public:
  ForgeVo();
  // A record that is configured already.
  ForgeVo(int slotType, int starLevel, int refineLevel);

  void Config();
  void Calculate();
  bool CheckStarUp() const;
  bool StarUp();
  bool CheckRefineUp() const;
  bool RefineUp();
  std::string GetRefineString(std::string_view space, int default_color) const;

  int type = 0;
  int star = 0;
  int refine = 0;
  // Never null: a level without a row has the blank one.
  const Base_star* base_star;
  const Base_star* next_star;
  BasePro refinePro;
};

using ForgeList = std::vector<std::shared_ptr<ForgeVo>>;

class ForgeMould : public Singleton<ForgeMould> {
 public:
  static const Base_star* StarBasic(int lv, bool default_data);
  // Gold for refining from that level to the next.
  static int64_t RefineNeed_FM(int rlv);

  // A slot without a record reads as a blank one.
  std::shared_ptr<ForgeVo> Get_Data_FM(int type) const;
  std::shared_ptr<ForgeVo> Get_Data_FM(EQUIP_TYPE type) const {
    return Get_Data_FM(static_cast<int>(type));
  }
  void PutData_FM(ForgeList records);
  void PutData_FM(const std::shared_ptr<ForgeVo>& vo);
  void AddData(const std::shared_ptr<ForgeVo>& vo);

  bool UpStar_FM(int type) { return Improve(type, &ForgeVo::StarUp); }
  bool UpRefine_FM(int type) { return Improve(type, &ForgeVo::RefineUp); }
  // Twelve refines, each of the worn slot that is lowest at that moment.
  void AllRefine_FM();
  std::shared_ptr<ForgeVo> Get_MinRefine_FM() const;

  int RefineNums_FM() const { return Sum(&ForgeVo::refine); }
  int StarNums_FM() const { return Sum(&ForgeVo::star); }

  ForgeList list;
  static inline EventType<const ForgeVo&> crgEvent_updateVo;
  static inline EventType<> crgEvent_changeList;

 private:
  bool Improve(int type, bool (ForgeVo::*step)());
  int Sum(int ForgeVo::*level) const;
};
