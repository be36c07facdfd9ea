/*
 * Fills a tip with the name, picture, purpose and source of a stack. SetData writes the contents
 * first, then brings the tip to the front and fits its size. With no stack it returns before all
 * of that.
 */
#include "items/views/goods_tip.h"

#include "core/colors.h"
#include "core/views/numbered_sprite.h"
#include "core/views/tip_size.h"

REGISTER_BEHAVIOUR(GoodsTip);

namespace {

std::string Section(std::string_view heading, const std::string& body) {
  return ColorUtil::SetTextStrColor(heading, COLOR_TYPE::orange) + body;
}

}  // namespace

void GoodsTip::BindView(Binder& bind) {
  bind("goodsName", goodsName);
  bind("goodsPic", goodsPic);
  bind("colorBg", colorBg);
  bind("nameBg", nameBg);
  bind("msg", msg);
  bind("btnTxt", btnTxt);
  bind("useBtn", useBtn);
  bind("TipsContainer", TipsContainer);
  bind("TipsContent", TipsContent);
  bind("OnClickUse", &GoodsTip::OnClickUse);
}

void GoodsTip::SetData(const std::optional<GoodsVo>& stack) {
  vo = stack;
  if (!vo) return;
  const Base_goods& row = *vo->basic;
  goodsName->SetText(ColorUtil::SetTextStrColor(row.name, row.color));
  SetNumberedSprite(*colorBg, "Goods/color_", row.color);
  SetNumberedSprite(*goodsPic, "Goods/", row.icon);
  std::string body = Section("说明：\n　", row.des);
  // Goods without a source get no second section, so no bare heading is left at the end.
  if (!row.production.empty()) body += Section("\n\n获得途径：\n　", row.production);
  msg->SetText(body);
  ShowInFront();
  // The fit comes after SetText because it has to measure the new text, not that of the goods
  // shown before.
  DelayFlash();
}

void GoodsTip::DelayFlash() { FitTip(*TipsContainer, *TipsContent); }

void GoodsTip::OnClickUse() {
  if (vo) CloseView();
}
