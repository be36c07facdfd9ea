/*
 * Fills in the beast soul's tip and adds a star upgrade to the shared charm tip. The window hands
 * its soul to the sub-tip, which calls Fill to compose the text, then decides which buttons to
 * show.
 */
#include "beasts/views/soul_tip.h"

#include "beasts/views/soul_cell.h"

REGISTER_BEHAVIOUR(XianHunSubTip);
REGISTER_BEHAVIOUR(XianHunTip);

XianHunSubTip::XianHunSubTip()
    : CharmSubTip({.art = XianHunItem::kArt,
                   .width = 440,
                   .goodsId = XianHunMould::GOOD_ID,
                   .levelMark = " +",
                   .yieldText = "\n    神兽丹x{0}",
                   .amountText = "神兽丹x{0}"}) {}

void XianHunSubTip::Fill() {
  std::string starCost;
  if (vo->IsWorn() && vo->Check_UpQua() == 0) {
    // The condition matches the one for the star button, so price and button appear together.
    starCost = ColorUtil::SetTextStrColor("\n升星需要:" + vo->FullName() + " x1", COLOR_TYPE::red);
  }
  Describe(*vo, vo->GetAttrString(kIndent), starCost);
}

void XianHunTip::BindView(Binder& bind) {
  CharmTip::BindView(bind);
  bind("btnStar", btnStar);
  bind("OnClick_Star", &XianHunTip::OnClick_Star);
}

void XianHunTip::OnClick_Star() {
  if (vo) vo->UpQua();
  SoundBase::PlaySound(SoundBase::upLevel);
}

// SetData returns early without a charm, so vo is set by the time this runs.
void XianHunTip::ShowButtons(bool forBag, bool forWorn) {
  CharmTip::ShowButtons(forBag, forWorn);
  btnStar->SetActive(forWorn && vo->Check_UpQua() == 0);
}
