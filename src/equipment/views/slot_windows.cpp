/*
 * Runs the two windows that raise an equipment slot, one by stars and one by refining. SlotWindow
 * keeps the selected cell and listens for changes of worn items and slots while it is shown. Each
 * redraw goes through RedrawTexts to the virtual ShowLevels, where the subclass writes the present
 * level, the next one and the price. The button handlers only ask ForgeMould for the upgrade and
 * play a sound; they do not redraw.
 */
#include "equipment/views/slot_windows.h"

#include <fmt/core.h>

#include <array>

#include "core/attribute_text.h"
#include "core/growth.h"
#include "core/number_text.h"
#include "core/sound.h"
#include "engine/numbers.h"
#include "equipment/slots.h"
#include "equipment/views/equipment_cell.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"

REGISTER_BEHAVIOUR(StarView);
REGISTER_BEHAVIOUR(RefineView);

void SlotWindow::BindView(Binder& bind) {
  bind("leftTxt", leftTxt);
  bind("rightTxt", rightTxt);
  bind("txt", txt);
  bind("equips", equips);
  bind("levels", levels_);
  bind("cost", cost_);
  bind("emptyNote", emptyNote_);
}

void SlotWindow::OnEnable() {
  WhileShown(EquipMould::crgEvent_EquipChange, &SlotWindow::UpdateEquip);
  WhileShown(ForgeMould::crgEvent_updateVo, &SlotWindow::UpdateForge);
  for (HeroEquip* cell : equips) WhileShown(cell->Event_OnClick, &SlotWindow::SetSelect);
  // The events report only what happens while the window is shown, so the present state is read
  // once here.
  UpdateEquip();
}

void SlotWindow::UpdateEquip() {
  for (HeroEquip* cell : equips) {
    cell->SetData(EquipMould::Ist().CurEquipUsed_EM(cell->type));
    // In these windows a tap selects the slot, so the cell must not open the item's card as well.
    cell->item->showTips = false;
    // SetSelect turns down an empty cell, so this settles on the first worn item and then leaves
    // the choice alone.
    if (!currentItem) SetSelect(*cell);
  }
  RedrawTexts();
}

void SlotWindow::UpdateForge() {
  // The item is the same one, but setting it again lets the cell show the slot's new level.
  if (currentItem) currentItem->SetData(currentItem->vo);
  RedrawTexts();
}

void SlotWindow::SetSelect(HeroEquip& cell) {
  if (!cell.vo || &cell == currentItem) return;
  // The old frame is hidden before currentItem moves on, which keeps a single cell framed.
  if (currentItem) currentItem->selcrate->SetActive(false);
  currentItem = &cell;
  cell.selcrate->SetActive(true);
  RedrawTexts();
}

const EquipVo* SlotWindow::SelectedItem() const {
  // A selected cell may have been emptied since; this then gives null, and RedrawTexts shows the
  // note although currentItem is still set.
  return currentItem ? currentItem->vo.get() : nullptr;
}

void SlotWindow::RedrawTexts() {
  const EquipVo* item = SelectedItem();
  levels_->SetActive(item != nullptr);
  cost_->SetActive(item != nullptr);
  emptyNote_->SetActive(item == nullptr);
  if (item) ShowLevels(*item, *ForgeMould::Ist().Get_Data_FM(item->type));
}

void StarView::BindView(Binder& bind) {
  SlotWindow::BindView(bind);
  bind("openCrate", openCrate);
  bind("unOpenTxt", unOpenTxt);
  bind("OnClickStar", &StarView::OnClickStar);
}

void StarView::OnEnable() {
  SlotWindow::OnEnable();
  // Reaching star_lv exactly is enough. The level is compared only when the window is enabled.
  const bool open = HeroMould::HeroLev() >= OpenMould::star_lv;
  openCrate->SetActive(open);
  unOpenTxt->SetActive(!open);
  unOpenTxt->SetText(fmt::format("达到{0}级后可进行升星", OpenMould::star_lv));
}

void StarView::ShowLevels(const EquipVo& item, const ForgeVo& slot) {
  leftTxt->SetText(StarString(item, slot.star));
  rightTxt->SetText(StarString(item, SafeAdd(slot.star, 1)));
  txt->SetText(fmt::format("需要{0}钻石", slot.next_star->cost));
}

std::string StarView::StarString(const EquipVo& vo, int star_lv) {
  // This window has its own words for the affixes, in the order of kAffixLines.
  static constexpr std::array<std::string_view, kAffixLines.size()> kAffixLabels = {
      "血量增加", "攻击增加", "防御增加", "速度增加", "伤害增加",
      "受伤减免", "闪避",     "暴击",     "击晕",     "反击"};
  // Whole percent, with the rest cut off: a `per` of 1250 shows as 12.
  const int percent = ForgeMould::StarBasic(star_lv, true)->per / 100;
  std::string text = fmt::format("升星：{0}\n", star_lv);
  for (const auto& [label, stat] : kBaseStatLines) {
    // The bonus stands beside the base value and is not added into it.
    text += fmt::format("{0}：{1} +{2}%\n", label, vo.initPro.*stat, percent);
  }
  for (size_t i = 0; i < kAffixLines.size(); ++i) {
    // Label and member share the index i, so both arrays must keep the same order.
    const int value = vo.*kAffixLines[i].member;
    if (value > 0)
      text += fmt::format("{0}：{1}%\n", kAffixLabels[i], NumberUtil::Percent(value, 2));
  }
  return text;
}

void StarView::OnClickStar() {
  const EquipVo* item = SelectedItem();
  if (!item) return;
  ForgeMould::Ist().UpStar_FM(item->type);
  SoundBase::PlaySound(SoundBase::stren);
}

void RefineView::BindView(Binder& bind) {
  SlotWindow::BindView(bind);
  bind("OnClickRefine", &RefineView::OnClickRefine);
  bind("OnClickRefineAll", &RefineView::OnClickRefineAll);
}

void RefineView::ShowLevels(const EquipVo& item, const ForgeVo& slot) {
  leftTxt->SetText(RefineString(item, slot.refine));
  rightTxt->SetText(RefineString(item, SafeAdd(slot.refine, 1)));
  // The price is looked up by the present level, not by the one being bought.
  txt->SetText(fmt::format("需要{0}金币", ForgeMould::RefineNeed_FM(slot.refine)));
}

std::string RefineView::RefineString(const EquipVo& vo, int lv) {
  // A temporary ForgeVo at `lv` supplies the text, so a level not yet reached can be described
  // without touching the real slot.
  return fmt::format("强化等级：{0}\n", lv) + ForgeVo(vo.type, 0, lv).GetRefineString("", 1);
}

void RefineView::OnClickRefine() {
  const EquipVo* item = SelectedItem();
  if (!item) return;
  ForgeMould::Ist().UpRefine_FM(item->type);
  SoundBase::PlaySound(SoundBase::stren);
}

void RefineView::OnClickRefineAll() {
  ForgeMould::Ist().AllRefine_FM();
  SoundBase::PlaySound(SoundBase::stren);
}
