/*
 * Draws one item, or an empty cell, with its quality, icon, refine level, stars and skill. Setting
 * an item, being shown and a recalculation of the held item lead to the same full redraw. A click
 * can open the tip and is passed on to listeners.
 */
#include "equipment/views/equipment_cell.h"

#include <fmt/core.h>

#include "core/views/numbered_sprite.h"
#include "equipment/slots.h"
#include "equipment/views/equipment_tip.h"
#include "equipment/views/skill_row.h"
#include "equipment/worn_equipment.h"

REGISTER_BEHAVIOUR(EquipItem);

void EquipItem::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("nameTxt", nameTxt);
  bind("ling", ling);
  bind("red", red);
  bind("locked", locked);
  bind("soulPic", soulPic);
  bind("soulStar", soulStar);
  bind("soulStar1", soulStar1);
  bind("skill_icon", skill_icon);
  bind("skill_num", skill_num);
  bind.Option("showName", showName);
  bind.Option("showTips", showTips);
  bind("OnClick", &EquipItem::OnClick);
}

void EquipItem::OnEnable() {
  WhileShown(EquipMould::crgEvent_updateVo, &EquipItem::OnRecalculated);
  // Catches up on changes missed while the cell was hidden and not listening.
  Redraw();
}

void EquipItem::OnRecalculated(const EquipVo& item) {
  // Compares addresses: the event must concern the very object held, not an equal one.
  if (&item == vo.get()) Redraw();
}

void EquipItem::SetData(std::shared_ptr<EquipVo> item) {
  vo = std::move(item);
  Redraw();
}

void EquipItem::Redraw() {
  // The texts are cleared first because the code below sets them just where they apply; otherwise
  // a reused cell would keep old ones.
  nameTxt->SetText("");
  ling->SetText("");
  colorBg->SetActive(vo != nullptr);
  pic->SetActive(vo != nullptr);
  skill_icon->SetActive(vo && vo->skill_id > 0);
  if (!vo) {
    glow_.Hide();
    locked->SetActive(false);
    red->SetActive(false);
    return ShowStars(0);
  }

  // Refine level and stars belong to the slot, which for another player's item is the record it
  // carries.
  const std::shared_ptr<ForgeVo> slot = vo->ForgeData();
  SetNumberedSprite(*colorBg, "Goods/color_", vo->color);
  SetNumberedSprite(*pic, "Goods/", vo->typeid_);
  if (showName) nameTxt->SetText(fmt::format("Lv.{0}", vo->level));
  glow_.Show(*colorBg, vo->color);
  if (slot->refine > 0) ling->SetText(fmt::format("+{0}", slot->refine));
  ShowStars(slot->star);
  if (vo->skill_id > 0) ShowSkill(*skill_icon, *skill_num, vo->skill_id, vo->skill_lv);
}

// One star shows the picture alone, 2 to 9 add a digit, and 12 shows tens digit 1 and units digit
// 2.
void EquipItem::ShowStars(int star) {
  soulPic->SetActive(star > 0);
  soulStar->SetActive(star >= 2);
  soulStar1->SetActive(star >= 10);
  SetNumberedSprite(*soulStar, "Tips/Num/", star % 10);
  SetNumberedSprite(*soulStar1, "Tips/Num/", star / 10);
}

void EquipItem::SetHide(bool hide) {
  // Hiding forgets the item, so showing the cell again needs a new SetData.
  if (hide) vo = nullptr;
  ICellList::SetHide(hide);
}

void EquipItem::OnClick() {
  if (showTips && vo) EquipTip::Show(vo, menuType);
  // Raised for an empty cell too, so listeners must expect a null `vo`.
  Event_OnClick.Invoke(*this);
}
