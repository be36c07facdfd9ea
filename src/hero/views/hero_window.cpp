/*
 * Hands the player's hero to both panels and the medal data to the medal cell, which is hidden
 * while the hero's level is below OpenMould::pk_lv.
 */
#include "hero/views/hero_window.h"

#include "core/growth.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"
#include "hero/views/hero_panels.h"
#include "pk/medal.h"

void HeroWindow::BindView(Binder& bind) {
  bind("info", info);
  bind("heroView", heroView);
  bind("medal", medal);
}

void HeroWindow::ShowHero() {
  info->SetData(HeroMould::Ist().data);
  heroView->SetData(HeroMould::Ist().data);
  medal->SetData(MedalMould::Ist().data);
  medal->SetActive(HeroMould::HeroLev() >= OpenMould::pk_lv);
}
