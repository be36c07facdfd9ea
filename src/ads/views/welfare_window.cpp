/*
 * Shows the second offer and its background if the hero's level has reached `crate2_lv` when the
 * window is enabled.
 */
#include "ads/views/welfare_window.h"

#include "core/growth.h"
#include "hero/hero.h"

REGISTER_BEHAVIOUR(AdShopView);

void AdShopView::BindView(Binder& bind) {
  bind("crate2", crate2);
  bind("bg_2", bg_2);
}

void AdShopView::OnEnable() {
  const bool open = HeroMould::HeroLev() >= OpenMould::crate2_lv;
  crate2->SetActive(open);
  bg_2->SetActive(open);
}
