/*
 * Fills an item cell from two numbers and clears its caption; a number without a sprite falls back
 * to 0.
 */
#include "core/views/show_icon.h"

#include "core/views/numbered_sprite.h"

REGISTER_BEHAVIOUR(ShowIcon);

void ShowIcon::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("stren", stren);
}

void ShowIcon::SetData(int icon, int color) {
  stren->SetText("");
  SetNumberedSprite(*colorBg, "Goods/color_", color);
  SetNumberedSprite(*pic, "Goods/", icon);
}
