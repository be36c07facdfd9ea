#include "core/views/show_icon.h"

REGISTER_BEHAVIOUR(ShowIcon);

void ShowIcon::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("stren", stren);
}

void ShowIcon::SetData(int icon, int color) {
  stren->SetText("");
  colorBg->SetSprite("Goods/color_" + std::to_string(color));
  pic->SetSprite("Goods/" + std::to_string(icon));
}
