/*
 * Draws one stack, or an empty frame, and opens the tip on a click. SetData fills the picture,
 * name and count. SetNum replaces the count alone, so it has to come after SetData, which would
 * overwrite it.
 */
#include "items/views/goods_cell.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/number_text.h"
#include "core/views/numbered_sprite.h"
#include "items/views/goods_tip.h"

REGISTER_BEHAVIOUR(GoodsItem);

namespace {

// An empty line takes no room.
void ShowLine(Text& line, const std::string& text) {
  line.SetText(text);
  line.SetActive(!text.empty());
}

}  // namespace

void GoodsItem::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("txt", txt);
  bind("num", num);
  bind("numLine", numLine_);
  bind.Option("showName", showName);
  bind.Option("showNum", showNum);
  bind.Option("OnlyNum", OnlyNum);
  bind("OnClick", &GoodsItem::OnClick);
}

void GoodsItem::SetData(std::optional<GoodsVo> stack) {
  vo = stack;
  const int color = vo ? vo->basic->color : 0;
  SetNumberedSprite(*colorBg, "Goods/color_", color);
  SetNumberedSprite(*pic, "Goods/", vo ? vo->basic->icon : 0);
  ShowLine(*txt, vo && showName ? vo->basic->name : "");
  if (!vo || !showNum) {
    ShowCount("");
  } else {
    ShowCount(OnlyNum ? NumberUtil::Wan(vo->num) : fmt::format("数量:{0}", vo->num));
  }
  ShowEffect(color);
}

void GoodsItem::SetNum(int needed, int allnum) {
  // With 10 needed and 4 held this gives 4/10 in red; holding exactly 10 is enough and gives
  // green.
  ShowCount(ColorUtil::SetTextStrColor(fmt::format("{0}/{1}", allnum, needed),
                                       allnum < needed ? COLOR_TYPE::red : COLOR_TYPE::green));
}

void GoodsItem::ShowCount(const std::string& count) {
  // OnlyNum picks which of the two lines carries the count. The other gets an empty text, which
  // also switches it off.
  ShowLine(*num, OnlyNum ? count : "");
  ShowLine(*numLine_, OnlyNum ? "" : count);
}

void GoodsItem::SetHide(bool hide) {
  // Once the stack is dropped, OnClick has nothing to show until SetData fills the cell again.
  if (hide) vo.reset();
  ICellList::SetHide(hide);
}

void GoodsItem::OnClick() {
  if (vo) GoodsTip::Show(vo);
}
