/*
 * Shows one war pattern's attributes in a cached tip and, for the level-up menu type, its crystal
 * cost and a button that pays it. Show stores the pattern and menu type before Fill reads them,
 * and OnClickUp fills the tip again after the purchase.
 */
#include "rings/views/pattern_tip.h"

#include <fmt/core.h>

#include "core/cached_window.h"
#include "core/colors.h"
#include "core/number_text.h"
#include "core/sound.h"
#include "core/views/tip_size.h"
#include "rings/views/pattern_cell.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(RingTip);

void RingTip::Show(std::shared_ptr<RingVo> vo, int menuType) {
  static CachedWindow<RingTip> window("UI/Tip/RingTip", Layer::kTip);
  // Leaves a tip that is already open untouched.
  if (!vo) return;
  RingTip& tip = window.Open();
  tip.vo = std::move(vo);
  tip.menuType = menuType;
  tip.Fill();
}

void RingTip::BindView(Binder& bind) {
  bind("icon", icon_);
  bind("nameText", nameText_);
  bind("msg", msg_);
  bind("priceText", priceText_);
  bind("upBtn", upBtn_);
  bind("TipsContainer", TipsContainer_);
  bind("TipsContent", TipsContent_);
  bind("OnClickUp", &RingTip::OnClickUp);
}

void RingTip::Fill() {
  const int color = vo->color;
  icon_->SetData(vo);
  nameText_->SetText(ColorUtil::SetTextStrColor(
      fmt::format("{0}   Lv.{1}", RingVo::TypeName(vo->type), vo->level), color));
  msg_->SetText(ColorUtil::SetTextStrColor("属性\n", color) +
                vo->GetAttrString("    ", color, color));

  std::string price = "\n";
  // The cost and the button depend on the same menu type, so they appear together. For other types
  // the price text is just a line break.
  if (menuType == kWithLevelUp) {
    price += fmt::format("\n剩余战纹水晶：{0}", NumberUtil::Grouped(GameMould::Ist().piece.Num()));
    price += fmt::format("\n需要战纹水晶：{0}", NumberUtil::Grouped(vo->lim_exp));
  }
  priceText_->SetText(price);
  upBtn_->SetActive(menuType == kWithLevelUp);
  // The fitting is put off for a moment instead of running in the same call that changes the
  // texts.
  CallAfter(0.005F, [this] { FitToContent(); });
}

void RingTip::FitToContent() { FitTip(*TipsContainer_, *TipsContent_, 440, 343); }

void RingTip::OnClickUp() {
  // UpLevel changes the shared pattern in place, so filling again is enough to show its new level,
  // stats and cost.
  RingMould::Ist().UpLevel(vo);
  Fill();
  SoundBase::PlaySound(SoundBase::stren);
}
