/*
 * Holds the player's choice of figure until it is confirmed, then hands it to the hero and lets
 * the story begin.
 */
#include "hero/views/figure_choice.h"

#include "activities/guide.h"
#include "battle/battle.h"
#include "hero/hero.h"

REGISTER_BEHAVIOUR(SelectHeroView);

void SelectHeroView::BindView(Binder& bind) {
  bind("Select1", Select1);
  bind("Select2", Select2);
  bind("txt", txt);
  bind("closeBtn", closeBtn);
  bind("OnSelect", &SelectHeroView::OnSelect);
  bind("OnClickOk", &SelectHeroView::OnClickOk);
}

void SelectHeroView::OnSelect(int body) {
  bodyType = body;
  Select1->SetActive(body == 0);
  Select2->SetActive(body != 0);
  txt->SetText(body == 0 ? "当前选择：男" : "当前选择：女");
}

void SelectHeroView::OnClickOk() {
  // The preset choice is 0, like the body of a new hero, so confirming it unchanged raises no
  // event.
  if (bodyType != HeroMould::Ist().data->body) HeroMould::Ist().ChangeFigure(bodyType);
  CloseView();
  BattleMould::selectHero = false;
  StoryModel::Ist().Init();
}
