/*
 * Turns iron into random equipment and decides what becomes of each item. While isMaking is set,
 * the timer calls Add_Equip, which pays, rolls the item, adds experience and asks CheckSellState:
 * a match is sold and making goes on, anything else stops it and opens the comparison panel. The
 * forge table sets the quality weights, the price bonus and the skill kinds, while the make level
 * sets the iron cost and the item's level.
 */
#include "forge/making.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "activities/tasks.h"
#include "core/attribute_text.h"
#include "core/colors.h"
#include "core/messages.h"
#include "core/quality_roll.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "equipment/quality.h"
#include "equipment/views/comparison_panel.h"
#include "equipment/worn_equipment.h"
#include "forge/forge_table.h"
#include "items/bag.h"
#include "save/wallet.h"

namespace {

constexpr int kRed = static_cast<int>(COLOR_TYPE::red);
constexpr int kSkillChance = 2000;
constexpr int kMostLevelsAtOnce = 11;
constexpr int kMostAffixesSold = 7;

int TotalWeight(const std::array<int, 7>& weights) {
  // Summed in 64 bits and then clamped, so large weights cannot overflow the int.
  return ClampToInt(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
}

// The gold for `iron` at `goldPerIron`, with the bonus of the forge table.
int PriceOf(float goldPerIron, int iron) {
  // A row price of a tenth of MF gives a factor of 1.1: 100 iron at 2 gold each comes to 220.
  const float bonus = static_cast<float>(CrateMould::Ist().CurrentRow().price) / BasePro::MF + 1;
  return RoundToInt(bonus * (goldPerIron * static_cast<float>(iron)));
}

// The icon ids of a slot run from 1 to 11 within its hundred.
int RollIcon(int slot) { return slot * 100 + RandomInt(1, 12); }

// None for an index outside the flags.
template <size_t N>
int* FlagAt(std::array<int, N>& flags, int index) {
  return index >= 0 && index < static_cast<int>(N) ? &flags[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

MakeMould::MakeMould() { TimerModel::Timer(600).Event_Time.Add(this, &MakeMould::OnTimer); }

void MakeMould::Config(int lv) {
  level = lv;
  exp_lim = GD::MakeExp(lv);
}

int MakeMould::CostStone_MM() const {
  // The steps join so that the cost keeps rising: 30 at level 6, 40 at 7, 70 at 10, 85 at 11, 145
  // at 15 and 160 at 16.
  if (level <= 6) return SafeMul(level, 5);
  if (level <= 10) return 10 * level - 30;
  if (level <= 15) return 15 * level - 80;
  return SafeMul(level, 10);
}

bool MakeMould::CheckMake() const { return GameMould::Ist().stone.Num() >= CostStone_MM(); }

// Level 13 costs 115 and allows 34500; level 14 costs 130 and allows 650000.
int MakeMould::MAX_STONE_NUM() const { return SafeMul(CostStone_MM(), level < 14 ? 300 : 5000); }

void MakeMould::Add_Equip() {
  const int cost = CostStone_MM();
  // Running out of iron ends the making.
  if (!GameMould::Ist().Cost_Stone(cost)) return SetMakeState(false);

  // The upper bound is excluded, so slots run from 1 to 12.
  const int slot = RandomInt(1, 13);
  const int icon = RollIcon(slot);
  const int quality = ColorQuality();
  const auto item = std::make_shared<EquipVo>();
  item->Config(slot, icon, quality, level);
  // RandSp goes by the item's colour, so Config has to come first.
  RandSp(*item);
  item->price = PriceOf(QuMMould::ColorPrize(quality), cost);
  // Experience comes after Config, so a level gained here counts from the next item on.
  AddExp_MM(cost);

  if (!CheckSellState(*item)) {
    SetMakeState(false);
    EquipContrast::Show(item);
    MessageModel::Show(fmt::format("打造经验 +{0}", cost));
    return;
  }
  // The sale's own message is turned off because the one below names the gold too.
  EquipMould::Ist().SellEquip_EM(item, false);
  if (!isShowMsg) return;
  const std::string name = ColorUtil::SetTextStrColor(EquipVo::QualityName(quality), quality);
  MessageModel::Show(
      fmt::format("打造经验 +{0}，出售{1}品质装备金币+ {2}", cost, name, item->price));
}

void MakeMould::Day7Equip() {
  // The next item kept would take the weapon's place in the comparison panel.
  SetMakeState(false);
  const int slot = static_cast<int>(EQUIP_TYPE::weapon);
  const auto item = std::make_shared<EquipVo>();
  item->Config(slot, RollIcon(slot), kRed, level);
  RandSp(*item);
  item->price = 1;
  // Set after RandSp, which may have rolled another skill for a red item.
  item->skill_id = 2;
  item->skill_lv = 5;
  EquipContrast::Show(item);
}

void MakeMould::SetMakeState(bool val) {
  isMaking = val;
  crgEvent_changeData.Invoke();
}

void MakeMould::OnTimer() {
  if (isMaking) Add_Equip();
}

void MakeMould::AddExp_MM(int64_t val) {
  // At the top level experience still gathers, until it has reached ten times exp_lim.
  if (level < GD::MAX_MK_LV || exp < SafeMul(exp_lim, 10)) exp = SafeAdd(exp, val);
  int gained = 0;
  // One call gains at most 11 levels; what is left stays in exp for the next call.
  for (; gained < kMostLevelsAtOnce && level < GD::MAX_MK_LV && exp >= exp_lim; ++gained) {
    // Subtract before Config replaces exp_lim: 120 experience against a limit of 100 leaves 20 for
    // the new level.
    exp = SafeSub(exp, exp_lim);
    Config(level + 1);
  }
  crgEvent_AddExp.Invoke();
  if (gained == 0) return;
  TaskMould::Ist().TaskCond_TM(TASK_COND_TYPE::elv, level);
  crgEvent_changeData.Invoke();
}

float MakeMould::ExpShare() const {
  if (exp <= 0 || exp_lim <= 0) return 0;
  // Capped because exp can exceed the limit, as it does at the top level.
  return std::min(static_cast<float>(exp) / static_cast<float>(exp_lim), 1.0F);
}

int MakeMould::ColorQuality() {
  const auto weights = CrateMould::Weights(CrateMould::Ist().CurrentRow());
  return QualityOfRoll(RandomInt(0, TotalWeight(weights)), weights, 0);
}

void MakeMould::RandSp(EquipVo& vo) {
  std::vector<int> kinds(kAffixLines.size());
  std::iota(kinds.begin(), kinds.end(), 1);
  // One affix for each threshold reached: colour 0 gets none, colour 4 two and colour 5 three.
  // Erasing the drawn kind prevents doubles.
  for (const int qualityNeeded : {1, 3, 5}) {
    if (vo.color < qualityNeeded) return;
    const auto drawn = kinds.begin() + RandomInt(0, static_cast<int>(kinds.size()));
    AddSp_MM(vo, *drawn);
    kinds.erase(drawn);
  }

  if (vo.color != kRed || RandomInt(0, BasePro::M) >= kSkillChance) return;
  const int skillKinds = CrateMould::SkillKinds(CrateMould::Ist().lv);
  if (skillKinds == 0) return;
  // At table level 16 there are two kinds, so the id is 1 or 2. The skill level runs from 1 to 5.
  vo.skill_id = RandomInt(1, skillKinds + 1);
  vo.skill_lv = RandomInt(1, 6);
}

void MakeMould::AddSp_MM(EquipVo& vo, int sp_type) {
  static constexpr std::array kRolls = {SP1, SP2, SP3, SP4, SP5, SP6, SP7, SP8, SP9, SP10};
  // A number outside 2 to 10 falls back to the first entry.
  kRolls[sp_type >= 2 && sp_type <= 10 ? static_cast<size_t>(sp_type - 1) : 0](vo);
}

void MakeMould::RollAffix(EquipVo& vo, int BasePro::*affix) {
  if (vo.color < 1 || vo.color > kRed) {
    vo.*affix = 0;
    return;
  }
  // Colour 5 gives 5 / 2 + 1 = 3, so the roll lies in 300 to 399 and is cut to tens: 347 becomes
  // 340.
  const int lowest = (vo.color / 2 + 1) * 100;
  vo.*affix = RandomInt(lowest, lowest + 100) / 10 * 10;
}

bool MakeMould::CheckSellState(const EquipVo& vo) {
  // One matching rule is enough to sell. The colour is a threshold: 2 sells qualities 0 to 2.
  if (sell_equip_color >= vo.color) return true;
  for (size_t i = 0; i < sell_equip_ap.size(); ++i) {
    if (sell_equip_ap[i] > 0 && vo.*kAffixLines[i].member > 0) return true;
  }
  const int* skillFlag = FlagAt(sell_equip_sk, vo.skill_lv);
  return skillFlag && *skillFlag > 0;
}

void MakeMould::SellChange(int color) {
  sell_equip_color = color;
  crgEvent_changeData.Invoke();
}

void MakeMould::ToggleSellColor(int color) {
  // Choosing the present threshold again lowers it by one, so 3 becomes 2 and the lower qualities
  // stay selected.
  SellChange(color == sell_equip_color ? color - 1 : color);
}

void MakeMould::ToggleSellAffix(int index) {
  int* flag = FlagAt(sell_equip_ap, index);
  if (!flag) return;
  // The limit stops only switching on; a set flag can still be cleared.
  if (*flag <= 0 && Ap_num() >= kMostAffixesSold) {
    return MessageModel::Show("自动筛除的属性不能超过7条");
  }
  *flag = *flag > 0 ? 0 : 1;
}

void MakeMould::ToggleSellSkill(int skillLevel) {
  if (int* flag = FlagAt(sell_equip_sk, skillLevel)) *flag = *flag > 0 ? 0 : 1;
}

int MakeMould::Ap_num() {
  return static_cast<int>(std::ranges::count_if(sell_equip_ap, [](int flag) { return flag > 0; }));
}

int MakeMould::StonePrice(int num) {
  const auto weights = CrateMould::Weights(CrateMould::Ist().CurrentRow());
  const auto total = static_cast<float>(TotalWeight(weights));
  if (total <= 0) return 0;
  float goldPerIron = 0;
  for (int quality = 0; const int weight : weights) {
    // Average gold for one iron: weights 90 and 10 with prizes 1 and 5 give 0.9 + 0.5 = 1.4.
    goldPerIron += QuMMould::ColorPrize(quality++) * static_cast<float>(weight) / total;
  }
  return PriceOf(goldPerIron, num);
}

std::vector<MixVo> MakeMould::SellStone(int num) {
  const int gold = StonePrice(num);
  GameMould::Ist().Add_Gold(gold);
  // Sold iron earns the same experience as iron spent on making.
  AddExp_MM(num);
  return GoodsMould::Show_Goods({{MEX_ID, num}, {GOLD_ID, gold}});
}
