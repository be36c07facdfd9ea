#include "rings/views/pattern_cell.h"

#include <fmt/core.h>

#include "core/views/numbered_sprite.h"
#include "rings/views/pattern_tip.h"
#include "rings/war_pattern.h"

REGISTER_BEHAVIOUR(RingItem);

void RingItem::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("nameTxt", nameTxt);
  bind("starBadge", starBadge);
  bind("starDigit", starDigit);
  bind("red", red);
  bind.Option("showName", showName);
  bind.Option("showTips", showTips);
  bind("OnClick", &RingItem::OnClick);
}

void RingItem::SetData(std::shared_ptr<RingVo> pattern) {
  vo = std::move(pattern);
  colorBg->SetActive(vo != nullptr);
  pic->SetActive(vo != nullptr);
  nameTxt->SetText(vo && showName ? fmt::format("Lv.{0}", vo->level) : "");
  ShowStars(vo ? vo->star : 0);
  if (!vo) {
    red->SetActive(false);
    return glow_.Hide();
  }

  SetNumberedSprite(*colorBg, "Goods/ZW_Color_", vo->color);
  SetNumberedSprite(*pic, "ZW/", vo->typeid_, 1);
  glow_.Show(*colorBg, vo->color);
}

void RingItem::ShowStars(int star) {
  starBadge->SetActive(star > 0);
  if (star > 0) SetNumberedSprite(*starDigit, "Tips/Num/", star);
}

void RingItem::OnClick() {
  if (showTips && vo) RingTip::Show(vo, menuType);
  Event_OnClick.Invoke(*this);
}
