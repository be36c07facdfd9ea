#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/attribute_block.h"
#include "core/event.h"
#include "core/growth.h"
#include "core/singleton.h"

class EquipVo;
struct MixVo;

// Making equipment from iron: the rolls, the make level, and the filter that sells an unwanted
// item at once.
class MakeMould : public Singleton<MakeMould> {
 public:
  MakeMould();

  void Config(int lv);
  // The iron that one make costs.
  int CostStone_MM() const;
  bool CheckMake() const;
  // The capacity of the iron store.
  int MAX_STONE_NUM() const;

  // One make. The item is sold at once, or offered in the comparison panel.
  void Add_Equip();
  // The red weapon of the seven-day gift.
  void Day7Equip();
  void SetMakeState(bool val);
  void OnTimer();
  void AddExp_MM(int64_t val);
  // How far the make level has come, from 0 to 1.
  float ExpShare() const;

  static int ColorQuality();
  // Rolls the affixes and the skill of a new item.
  static void RandSp(EquipVo& vo);
  // Rolls the affix of kind 2 to 10; any other kind counts as 1.
  static void AddSp_MM(EquipVo& vo, int sp_type);

  static bool CheckSellState(const EquipVo& vo);
  static void SellChange(int color);
  // Sells up to that quality; if it is the highest sold already, up to the one below.
  static void ToggleSellColor(int color);
  static void ToggleSellAffix(int index);
  static void ToggleSellSkill(int skillLevel);
  void ToggleSaleToast() { isShowMsg = !isShowMsg; }
  void ToggleContinuous() { isAutoMake = !isAutoMake; }
  // How many affixes are sold.
  static int Ap_num();

  // The gold that making and selling with this much iron would bring on average.
  static int StonePrice(int num);
  // Grants that gold and the make experience, and returns both for display.
  std::vector<MixVo> SellStone(int num);

  int level = 1;
  int64_t exp = 0;
  int64_t exp_lim = GD::MakeExp(1);
  // Whether a toast reports each automatic sale.
  bool isShowMsg = true;
  // Whether the make button starts continuous making.
  bool isAutoMake = false;
  bool isMaking = false;

  // Items up to this quality are sold; -1 sells none for their quality.
  static inline int sell_equip_color = -1;
  // A flag above 0 sells items with the affix of kind index + 1.
  static inline std::array<int, 10> sell_equip_ap{};
  // A flag above 0 sells items of that skill level; level 0 is an item without a skill.
  static inline std::array<int, 5> sell_equip_sk{};

  // The making state, the quality sold or the make level has changed.
  static inline EventType<> crgEvent_changeData;
  static inline EventType<> crgEvent_AddExp;

 private:
  static void SP1(EquipVo& vo) { RollAffix(vo, &BasePro::mhp_per); }
  static void SP2(EquipVo& vo) { RollAffix(vo, &BasePro::atk_per); }
  static void SP3(EquipVo& vo) { RollAffix(vo, &BasePro::def_per); }
  static void SP4(EquipVo& vo) { RollAffix(vo, &BasePro::spe_per); }
  static void SP5(EquipVo& vo) { RollAffix(vo, &BasePro::hurt_add); }
  static void SP6(EquipVo& vo) { RollAffix(vo, &BasePro::hurt_rec); }
  static void SP7(EquipVo& vo) { RollAffix(vo, &BasePro::sb); }
  static void SP8(EquipVo& vo) { RollAffix(vo, &BasePro::bj); }
  static void SP9(EquipVo& vo) { RollAffix(vo, &BasePro::jh); }
  static void SP10(EquipVo& vo) { RollAffix(vo, &BasePro::fj); }
  static void RollAffix(EquipVo& vo, int BasePro::*affix);
};
