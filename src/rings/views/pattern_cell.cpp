/*
 * Draws one war pattern, or an empty cell, and reports taps. SetData sets every part on each call,
 * because a cell may have shown another pattern before.
 */
#include "rings/views/pattern_cell.h"

#include <fmt/core.h>

#include "core/views/numbered_sprite.h"
#include "rings/views/pattern_tip.h"
#include "rings/war_pattern.h"

REGISTER_BEHAVIOUR(RingItem);

void RingItem::BindView(Binder& bind) {
  bind("colorBg", colorBg_);
  bind("pic", pic_);
  bind("nameTxt", nameTxt_);
  bind("starBadge", starBadge_);
  bind("starDigit", starDigit_);
  bind("red", red_);
  bind.Option("showName", showName);
  bind.Option("showTips", showTips);
  bind("OnClick", &RingItem::OnClick);
}

void RingItem::SetData(std::shared_ptr<RingVo> pattern) {
  vo = std::move(pattern);
  colorBg_->SetActive(vo != nullptr);
  pic_->SetActive(vo != nullptr);
  nameTxt_->SetText(vo && showName ? fmt::format("Lv.{0}", vo->level) : "");
  ShowStars(vo ? vo->star : 0);
  // Nothing below may run without a pattern, since it reads the colour and the type.
  if (!vo) {
    red_->SetActive(false);
    return glow_.Hide();
  }

  SetNumberedSprite(*colorBg_, "Goods/ZW_Color_", vo->color);
  SetNumberedSprite(*pic_, "ZW/", vo->typeid_, 1);
  glow_.Show(*colorBg_, vo->color);
}

void RingItem::ShowStars(int star) {
  // Without stars the badge is hidden and the digit keeps its old sprite unseen.
  starBadge_->SetActive(star > 0);
  if (star > 0) SetNumberedSprite(*starDigit_, "Tips/Num/", star);
}

// The event is raised for an empty cell too, so listeners must expect a null vo.
void RingItem::OnClick() {
  if (showTips && vo) RingTip::Show(vo, menuType);
  Event_OnClick.Invoke(*this);
}
