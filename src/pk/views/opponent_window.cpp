/*
 * Spreads one opponent's data over the window's name, figure, cells and panels, handing each cell
 * the item for its own slot.
 */
#include "pk/views/opponent_window.h"

#include "equipment/views/skill_row.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"
#include "hero/views/hero_figure.h"
#include "hero/views/hero_panels.h"
#include "pk/medal.h"
#include "relics/views/relic_slot.h"
#include "rings/views/pattern_cell.h"

REGISTER_BEHAVIOUR(OtherView);

void OtherView::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("figure", figure_);
  bind("equips", equips);
  bind("rings", rings);
  bind("dragons", dragons);
  bind("skillShow", skillShow);
  bind("info", info);
  bind("heroView", heroView);
  bind("medal", medal);
}

void OtherView::SetData(Opponent player) {
  vo = std::move(player);
  // None leaves the earlier content on show.
  if (!vo) return;
  nameTxt->SetText(vo->ShownName());
  figure_->SetFigure(vo->hero->body);
  for (HeroEquip* cell : equips) cell->SetData(vo->GetEquipUsed(cell->type));
  // Ring cells get their type from their position, 1 for the first and 2 for the second, so the
  // order in which they are bound matters. The equipment and dragon cells carry their own type.
  int patternType = 0;
  for (RingItem* cell : rings) cell->SetData(vo->GetRingUsed(++patternType));
  for (PetEquipItem* cell : dragons) cell->SetData(vo->GetDragonUsed(cell->type));
  skillShow->SetData(vo->hero->equipSkill);
  info->SetData(vo->hero);
  heroView->SetData(vo->hero);
  medal->SetData(vo->medal);
  medal->SetActive(vo->medal->level > 0);
}
