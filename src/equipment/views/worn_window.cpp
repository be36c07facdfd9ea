/*
 * Shows the hero with the worn items and skills, and refills both whenever EquipMould reports a
 * change. OnEnable also calls Redraw itself, because the subscription brings only changes made
 * while the window is shown.
 */
#include "equipment/views/worn_window.h"

#include "activities/guide.h"
#include "equipment/views/skill_row.h"
#include "equipment/worn_equipment.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"

REGISTER_BEHAVIOUR(EquipView);

void EquipView::BindView(Binder& bind) {
  HeroWindow::BindView(bind);
  bind("equips", equips);
  bind("skillShow", skillShow);
}

void EquipView::OnEnable() {
  WhileShown(EquipMould::crgEvent_EquipChange, &EquipView::Redraw);
  Redraw();
  ShowHero();
}

void EquipView::OnDisable() { StoryModel::GuideHelps(3, GUIDE_TYPE::start); }

void EquipView::Redraw() {
  for (HeroEquip* cell : equips) cell->SetData(EquipMould::Ist().CurEquipUsed_EM(cell->type));
  skillShow->SetData(HeroMould::Ist().data->equipSkill);
}
