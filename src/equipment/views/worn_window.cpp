#include "equipment/views/worn_window.h"

#include "activities/guide.h"
#include "core/growth.h"
#include "equipment/views/skill_row.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"
#include "hero/views/hero_panels.h"
#include "pk/medal.h"

REGISTER_BEHAVIOUR(EquipView);

void EquipView::BindView(Binder& bind) {
  bind("equips", equips);
  bind("info", info);
  bind("heroView", heroView);
  bind("medal", medal);
  bind("skillShow", skillShow);
}

void EquipView::OnEnable() {
  WhileShown(EquipMould::crgEvent_EquipChange, &EquipView::Redraw);
  Redraw();
  info->SetData(HeroMould::Ist().data);
  heroView->SetData(HeroMould::Ist().data);
  medal->SetData(MedalMould::Ist().data);
  medal->SetActive(HeroMould::HeroLev() >= OpenMould::pk_lv);
}

void EquipView::OnDisable() { StoryModel::GuideHelps(3, GUIDE_TYPE::start); }

void EquipView::Redraw() {
  for (HeroEquip* cell : equips) cell->SetData(EquipMould::Ist().CurEquipUsed_EM(cell->type));
  skillShow->SetData(HeroMould::Ist().data->equipSkill);
}
