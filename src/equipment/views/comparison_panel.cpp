/*
 * Shows an offered item beside the worn one of the same type and lets the player wear or sell it.
 * The panel looks up the worn item and hands both to its two halves, each compared with the other.
 * Wearing feeds the item that comes back into the same panel, so the exchange can go on until
 * there is nothing left to offer.
 */
#include "equipment/views/comparison_panel.h"

#include <fmt/core.h>

#include "activities/guide.h"
#include "core/attribute_text.h"
#include "equipment/views/equipment_cell.h"
#include "equipment/worn_equipment.h"

REGISTER_BEHAVIOUR(EquipCrateTip);
REGISTER_BEHAVIOUR(EquipContrast);

void EquipCrateTip::BindView(Binder& bind) {
  bind("item", item);
  bind("txt", txt);
  bind("spTxt", spTxt);
  bind("skillTxt", skillTxt);
  bind("emptyNote", emptyNote_);
  bind("emptyPic", emptyPic_);
}

// The cell passes this on to the tip it opens when clicked.
void EquipCrateTip::Start() { item->menuType = 1; }

void EquipCrateTip::SetData(std::shared_ptr<EquipVo> data, std::shared_ptr<EquipVo> otherData) {
  vo = std::move(data);
  other = std::move(otherData);
  item->SetData(vo);
  emptyNote_->SetActive(!vo);
  // The empty side is the slot of the item it is compared with.
  if (!vo && other) emptyPic_->SetSprite(EquipVo::Silhouette(other->type));
  txt->SetText(vo ? ComparedStats(*vo, other.get(), vo->color) : "");
  // Affixes are shown from quality 1 up.
  spTxt->SetText(vo && vo->color > 0 ? vo->GetSpString("", vo->color) : "");
  skillTxt->SetText(vo && vo->skill_id > 0
                        ? fmt::format("{0} Lv.{1}", EquipSkillVo::Name(vo->skill_id), vo->skill_lv)
                        : "");
}

void EquipContrast::BindView(Binder& bind) {
  bind("item1", item1);
  bind("item2", item2);
  bind("tpic", tpic);
  bind("OnClickUse", &EquipContrast::OnClickUse);
  bind("OnClickDel", &EquipContrast::OnClickDel);
}

void EquipContrast::SetData(std::shared_ptr<EquipVo> data) {
  if (!data) return CloseView();
  vo = std::move(data);
  // Looked up afresh for each offer, since wearing an item changes it.
  current = EquipMould::Ist().CurEquipUsed_EM(vo->type);
  item1->SetData(current, vo);
  item2->SetData(vo, current);
  tpic->SetActive(current != nullptr);
  ShowInFront();
}

void EquipContrast::OnClickUse() {
  StoryModel::GuideHelps(2, GUIDE_TYPE::start);
  // The result becomes the next offer; null closes the panel.
  SetData(EquipMould::Ist().Change_Data_EM(vo));
}

void EquipContrast::OnClickDel() {
  // Selling needs `vo`, which CloseView clears.
  EquipMould::Ist().SellEquip_EM(vo, true);
  CloseView();
}

void EquipContrast::CloseView() {
  // Drops the panel's hold on both items, so a cached window doesn't keep them alive.
  vo = current = nullptr;
  View::CloseView();
}
