/*
 * Draws an equipment slot and the medal from objects handed over through SetData. The slot is
 * drawn when it is given its item, while the medal also redraws itself on events, since its level
 * can change within the same object.
 */
#include "hero/views/hero_cells.h"

#include <fmt/core.h>

#include "equipment/equipment.h"
#include "equipment/views/equipment_cell.h"
#include "pk/medal.h"
#include "pk/views/medal_tip.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(HeroEquip);
REGISTER_BEHAVIOUR(HeroMedal);

namespace {

constexpr int kWornItemMenu = 1;

}  // namespace

void HeroEquip::BindView(Binder& bind) {
  bind("item", item);
  bind("hint", hint);
  bind("hintPic", hintPic);
  bind("hintTxt", hintTxt);
  bind("redPoint", redPoint);
  bind("selcrate", selcrate);
  bind.Option("type", type);
}

void HeroEquip::Awake() {
  hintPic->SetSprite(EquipVo::Silhouette(type));
  hintTxt->SetText(EquipVo::TypeName(type));
}

void HeroEquip::Start() { item->menuType = kWornItemMenu; }

// Passes the click on with the cell itself, so that the listener learns the slot even when it is
// empty.
void HeroEquip::OnEnable() { WhileShown(item->Event_OnClick, &HeroEquip::ForwardClick); }

void HeroEquip::SetData(std::shared_ptr<EquipVo> equipment) {
  vo = std::move(equipment);
  item->SetData(vo);
  // The silhouette and the name of the slot show only while nothing is worn there.
  hint->SetActive(!vo);
}

void HeroMedal::BindView(Binder& bind) {
  bind("lvTxt", lvTxt);
  bind("icon", icon);
  bind("OnClickTip", &HeroMedal::OnClickTip);
}

void HeroMedal::OnEnable() {
  WhileShown(MedalMould::crgEvent_DataChange, &HeroMedal::Redraw);
  WhileShown(GameMould::crgEvent_update, &HeroMedal::Redraw);
}

void HeroMedal::SetData(std::shared_ptr<MedalVo> medal) {
  vo = std::move(medal);
  Redraw();
}

void HeroMedal::OnClickTip() {
  if (vo) PkMedalTip::Show(vo);
}

void HeroMedal::Redraw() {
  // An event can arrive before SetData. Without a medal the label and the icon stay as they are.
  if (!vo) return;
  lvTxt->SetText(vo->level == 0 ? "荣誉勋章" : fmt::format("Lv.{0}", vo->level));
  icon->SetSprite(fmt::format("PkMedal/{0}", MedalVo::IconType(vo->level)));
}
