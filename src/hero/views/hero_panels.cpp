/*
 * Writes a hero's numbers into text fields and an experience bar. SetData keeps a shared hero and
 * draws it, and the hero events redraw that same object, so changes made in place appear without
 * another SetData. Until a hero has been set, each redraw returns at once.
 */
#include "hero/views/hero_panels.h"

#include <fmt/core.h>

#include "core/attribute_text.h"
#include "core/shell_requests.h"
#include "core/views/progress.h"
#include "engine/numbers.h"
#include "hero/hero.h"

REGISTER_BEHAVIOUR(HeroInfo);
REGISTER_BEHAVIOUR(HeroView);

void HeroInfo::BindView(Binder& bind) {
  bind("txt", txt);
  bind("affixTxt", affixTxt);
  bind("nameTxt", nameTxt);
  bind("expbar", expbar);
}

void HeroInfo::OnEnable() {
  WhileShown(HeroMould::crgEvent_update, &HeroInfo::Redraw);
  WhileShown(HeroMould::crgEvent_AddExp, &HeroInfo::RedrawExperience);
}

void HeroInfo::SetData(std::shared_ptr<const HeroVo> hero) {
  vo = std::move(hero);
  Redraw();
}

void HeroInfo::Redraw() {
  if (!vo) return;
  nameTxt->SetText(vo->name);
  txt->SetText(WithoutTrailingLineFeeds(BaseStatLines(*vo)));
  affixTxt->SetText(WithoutTrailingLineFeeds(AffixLines(*vo)));
  // A new level moves the bar too.
  RedrawExperience();
}

void HeroInfo::RedrawExperience() {
  if (!vo) return;
  // Dividing as float keeps the fraction: exp 45 with exp_lim 60 gives a fill of 0.75 and the text
  // 45/60(75%).
  const float fill = static_cast<float>(vo->exp) / static_cast<float>(vo->exp_lim);
  expbar->SetBar(fill);
  expbar->SetText(fmt::format("{0}/{1}({2}%)", vo->exp, vo->exp_lim, FloorToInt(fill * 100)));
}

void HeroView::BindView(Binder& bind) {
  bind("txt", txt);
  bind("addBtn", addBtn);
  bind("OnClickAdd", &HeroView::OnClickAdd);
}

void HeroView::OnEnable() {
  WhileShown(HeroMould::crgEvent_update, &HeroView::Redraw);
  WhileShown(HeroMould::crgEvent_AddExp, &HeroView::Redraw);
  Redraw();
}

void HeroView::SetData(std::shared_ptr<const HeroVo> hero) {
  vo = std::move(hero);
  Redraw();
}

void HeroView::OnClickAdd() { ShellRequests::openAssignView(); }

void HeroView::Redraw() {
  if (!vo) return;
  txt->SetText(fmt::format("等级：{0}\n", vo->level) + fmt::format("体质：{0}\n", vo->phy) +
               fmt::format("力量：{0}\n", vo->str) + fmt::format("敏捷：{0}\n", vo->agi) +
               fmt::format("潜能：{0}\n", vo->fp));
  // This compares pointers, not stats: the button appears only for the player's own hero object,
  // and another hero with equal values still hides it.
  addBtn->SetActive(vo == HeroMould::Ist().data);
}
