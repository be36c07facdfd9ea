/*
 * Swaps a Figure between two skeletons and restarts its standby animation. A zero figure_type
 * without a pin is resolved again from the player's body on every enable and figure event.
 */
#include "hero/views/hero_figure.h"

#include "engine/figure.h"
#include "hero/hero.h"

REGISTER_BEHAVIOUR(HeroFigure);

void HeroFigure::BindView(Binder& bind) {
  anim = dynamic_cast<Figure*>(&gameObject());
  if (!anim) bind("anim", anim);
  bind.Option("figure_type", figure_type);
}

void HeroFigure::OnEnable() {
  WhileShown(HeroMould::crgEvent_ChangeFigure, &HeroFigure::OnFigureChanged);
  Follow();
}

void HeroFigure::OnFigureChanged() {
  pinned_ = false;
  Follow();
}

void HeroFigure::Follow() {
  // After SetFigure(0) the pin keeps the 0 literal; otherwise 0 means data->body.
  ShowBody(pinned_ || figure_type != 0 ? figure_type : HeroMould::Ist().data->body);
}

void HeroFigure::SetFigure(int body) {
  figure_type = body;
  pinned_ = true;
  ShowBody(body);
}

void HeroFigure::ShowBody(int body) {
  anim->SetSkeleton(body == 0 ? "Hero/boy/M" : "Hero/girl/M");
  anim->Play("standby");
}
