/*
 * Turns rows of the forge table into coloured text and shows them in two windows. CrateUpgradeView
 * describes the present level and leads on to CrateUpView, which sets it beside the next one and
 * starts the upgrade. Both use ShowStr for the description. The level and the end time of a
 * running upgrade stay in CrateMould, whose event redraws the second window, while a timer keeps
 * its countdown moving.
 */
#include "forge/views/table_windows.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/alert.h"
#include "core/attribute_text.h"
#include "core/colors.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "equipment/equipment.h"
#include "equipment/skills.h"
#include "forge/forge_table.h"
#include "forge/forge_table_controller.h"

REGISTER_BEHAVIOUR(CrateUpgradeView);
REGISTER_BEHAVIOUR(CrateUpView);

namespace {

// The common qualities are always named; the rare ones come with their chance, once they have one.
std::string QualityLine(int quality, int weight) {
  const auto color = static_cast<COLOR_TYPE>(quality);
  const std::string name = EquipVo::QualityName(quality);
  if (color < COLOR_TYPE::purple) {
    return ColorUtil::SetTextStrColor(fmt::format("有概率打造出{0}品质装备\n", name), color);
  }
  if (weight <= 0) return {};
  // Weights are hundredths of a percent: 1234 reads as 12%. A weight above 0 but below 50 still
  // gets its line, with 0%.
  const int percent = RoundToInt(static_cast<float>(weight) / 100);
  return ColorUtil::SetTextStrColor(fmt::format("{0}%概率打造出{1}品质装备\n", percent, name),
                                    color == COLOR_TYPE::purple ? COLOR_TYPE::pink : color);
}

std::string TableName(const Base_crateLv& row) { return fmt::format("{0}阶锻造台", row.id); }

}  // namespace

void CrateUpgradeView::BindView(Binder& bind) {
  bind("nameTxt", nameTxt_);
  bind("txt", txt_);
  bind("OnClickUp", &CrateUpgradeView::OnClickUp);
}

void CrateUpgradeView::OnEnable() {
  const CrateMould& table = CrateMould::Ist();
  nameTxt_->SetText(fmt::format("{0}阶锻造台\n", table.lv));
  txt_->SetText(CrateUpView::ShowStr(table.CurrentRow()));
}

void CrateUpgradeView::OnClickUp() {
  // The next window compares two levels, so the top level, which has no next row, ends here with a
  // message.
  if (!CrateMould::Ist().NextRow(false)) return Alert::Show("已经达到上限");
  CrateContler::Ist().OpenUpView();
  CloseView();
}

std::string CrateUpView::ShowStr(const Base_crateLv& row) {
  std::string text;
  if (row.price > 0) {
    // Whole division drops the fraction: a price of 1550 reads as 15%.
    const std::string percent = std::to_string(row.price / 100);
    text += fmt::format("打造的装备售价提高{0}%\n",
                        ColorUtil::SetTextStrColor(percent, COLOR_TYPE::green));
  }
  // The counter moves on for each weight, also for one whose line stays empty, so quality and
  // weight keep in step.
  for (int quality = 0; const int weight : CrateMould::Weights(row)) {
    text += QualityLine(quality++, weight);
  }

  // Skill ids start at 1, and the cap keeps Name from being asked for an id above kKinds. A count
  // of 0 adds no lines.
  const int skills = std::min(CrateMould::SkillKinds(row.id), EquipSkillVo::kKinds);
  const int red = static_cast<int>(COLOR_TYPE::red);
  for (int id = 1; id <= skills; ++id) {
    const std::string line =
        fmt::format("{0}装备有概率附带技能-{1}", EquipVo::QualityName(red), EquipSkillVo::Name(id));
    text += ColorUtil::SetTextStrColor(line, red) + "\n";
  }
  return WithoutTrailingLineFeeds(text);
}

void CrateUpView::BindView(Binder& bind) {
  bind("leftName", leftName_);
  bind("leftTxt", leftTxt_);
  bind("rightName", rightName_);
  bind("rightTxt", rightTxt_);
  bind("costTxt", costTxt_);
  bind("buttonPanel", buttonPanel_);
  bind("countdownPanel", countdownPanel_);
  bind("timeTxt", timeTxt_);
  bind("OnClickUp", &CrateUpView::OnClickUp);
}

void CrateUpView::OnEnable() {
  WhileShown(TimerModel::Timer(1000).Event_Time, &CrateUpView::OnTimer);
  WhileShown(CrateMould::crgEvent_changeData, &CrateUpView::UpdateBgView);
  UpdateBgView();
}

void CrateUpView::UpdateBgView() {
  const CrateMould& table = CrateMould::Ist();
  const Base_crateLv& next = *table.NextRow(true);
  leftName_->SetText(TableName(table.CurrentRow()));
  leftTxt_->SetText(ShowStr(table.CurrentRow()));
  rightName_->SetText(TableName(next));
  rightTxt_->SetText(ShowStr(next));
  costTxt_->SetText(
      fmt::format("需要时间：{0}\n需要钻石：{1}钻石", TimerModel::TimeShow(next.time), next.cost));
  // Both panels hang on the same condition, so exactly one of them shows: the button before an
  // upgrade, the countdown during it.
  buttonPanel_->SetActive(!table.IsUpgrading());
  countdownPanel_->SetActive(table.IsUpgrading());
  // Fills in the countdown at once; otherwise the old text would stay until the next tick.
  OnTimer();
}

void CrateUpView::OnTimer() {
  const CrateMould& table = CrateMould::Ist();
  if (!table.IsUpgrading()) return;
  // The remaining time is worked out afresh from the end time at each tick, so a late or missed
  // tick does not make the countdown drift.
  timeTxt_->SetText(TimerModel::TimeShow(SafeSub(table.upTime, TimerModel::NowTime())) +
                    "后完成进阶");
}

void CrateUpView::OnClickUp() {
  // The result is not looked at here: a change shows through crgEvent_changeData, and the click
  // sounds either way.
  CrateMould::Ist().Up_Crate_Crate();
  SoundBase::PlaySound(SoundBase::click);
}
