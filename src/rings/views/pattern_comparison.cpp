/*
 * Shows a war pattern on offer beside the worn one of its type and lets the player swap them. Show
 * fills both halves, each compared with the other, and accepting the offer runs Show again with
 * the pattern that was taken off.
 */
#include "rings/views/pattern_comparison.h"

#include "core/attribute_text.h"
#include "core/cached_window.h"
#include "rings/views/pattern_cell.h"
#include "rings/views/pattern_tip.h"
#include "rings/worn_patterns.h"

REGISTER_BEHAVIOUR(RingCrateTip);
REGISTER_BEHAVIOUR(RingContrast);

void RingCrateTip::BindView(Binder& bind) {
  bind("item", item);
  bind("txt", txt_);
  bind("spTxt", spTxt_);
  bind("emptyNote", emptyNote_);
}

void RingCrateTip::Start() { item->menuType = RingTip::kWithLevelUp; }

void RingCrateTip::SetData(std::shared_ptr<RingVo> data, std::shared_ptr<RingVo> otherData) {
  vo = std::move(data);
  other = std::move(otherData);
  item->SetData(vo);
  emptyNote_->SetActive(!vo);
  // Here other may be null, when no pattern of the type is worn.
  txt_->SetText(vo ? ComparedStats(*vo, other.get(), vo->color) : "");
  spTxt_->SetText(vo && vo->color > 0 ? vo->GetSpString("", vo->color) : "");
}

void RingContrast::Show(const std::shared_ptr<RingVo>& vo) {
  static CachedWindow<RingContrast> window("UI/Ring/RingContrast");
  // This is also how the panel closes after a swap that replaced nothing.
  if (!vo) return window.Close();
  RingContrast& panel = window.Open();
  panel.current = RingMould::Ist().Get_RingUsed_RM(vo->type);
  panel.vo = vo;
  panel.item1->SetData(panel.current, vo);
  panel.item2->SetData(vo, panel.current);
  panel.arrow_->SetActive(panel.current != nullptr);
}

void RingContrast::BindView(Binder& bind) {
  bind("item1", item1);
  bind("item2", item2);
  bind("arrow", arrow_);
  bind("OnClickUse", &RingContrast::OnClickUse);
  bind("OnClickDel", &RingContrast::OnClickDel);
}

// ChangeData returns the replaced pattern, which becomes the new offer: accepting level 5 over
// level 3 leaves 5 worn and 3 on offer, so a second tap swaps them back.
void RingContrast::OnClickUse() { Show(RingMould::Ist().ChangeData(vo)); }
