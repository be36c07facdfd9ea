/*
 * Shows what MakeMould will sell by itself and how its make button behaves, and passes the
 * player's changes back. The window keeps no copy of these settings: Redraw reads them into the
 * toggles, and a click goes through OnToggled to MakeMould and then to Redraw again. The full
 * redraw is needed because one click on a quality can switch several toggles.
 */
#include "forge/views/auto_sell_window.h"

#include <span>

#include "core/cached_window.h"
#include "core/messages.h"
#include "forge/forge_table.h"
#include "forge/making.h"

REGISTER_BEHAVIOUR(SellSetting);

namespace {

// Pairs toggles and flags by position and stops at the shorter of the two, so a template with
// fewer toggles than flags is fine.
void ShowFlags(const std::vector<Toggle*>& toggles, std::span<const int> flags) {
  for (size_t i = 0; i < toggles.size() && i < flags.size(); ++i) toggles[i]->SetOn(flags[i] > 0);
}

}  // namespace

void SellSetting::Open() {
  static CachedWindow<SellSetting> window("UI/Main/SellSetting");
  window.Open();
}

void SellSetting::BindView(Binder& bind) {
  bind("btn0", btn0);
  bind("btn1", btn1);
  bind("btn2", btn2);
  bind("btn3", btn3);
  bind("btn4", btn4);
  bind("btn5", btn5);
  bind("btn_ap", btn_ap);
  bind("btn_sk", btn_sk);
  bind("btn_msg", btn_msg);
  bind("btn_auto", btn_auto);
  bind("filterPanel", filterPanel_);
  bind("msgLabel", msgLabel_);
  bind("OnClick", &SellSetting::OnClick);
  bind("OnClickAP", &SellSetting::OnClickAP);
  bind("OnClickSK", &SellSetting::OnClickSK);
  bind("OnClick_cancel", &SellSetting::OnClick_cancel);
  bind("OnClickShow", &SellSetting::OnClickShow);
  bind("OnClickAuto", &SellSetting::OnClickAuto);
  bind("OnClickCT", &SellSetting::OnClickCT);
  bind("CloseFilter", &SellSetting::CloseFilter);
}

void SellSetting::OnEnable() {
  // The best quality that the table can make is never on offer.
  const Base_crateLv& row = CrateMould::Ist().CurrentRow();
  // Each of these buttons looks at the weight one column further on: btn3 appears once c4 is above
  // 0.
  btn3->SetActive(row.c4 > 0);
  btn4->SetActive(row.c5 > 0);
  btn5->SetActive(row.c6 > 0);
  Redraw();
}

void SellSetting::Redraw() {
  const MakeMould& making = MakeMould::Ist();
  isInitVal = false;
  int quality = 0;
  for (Toggle* toggle : {btn0, btn1, btn2, btn3, btn4, btn5}) {
    // The setting is a ceiling, so with sell_equip_color at 2 the toggles btn0 to btn2 are on and
    // the rest off; at -1 all six are off.
    toggle->SetOn(MakeMould::sell_equip_color >= quality++);
  }
  btn_msg->SetOn(making.isShowMsg);
  btn_auto->SetOn(making.isAutoMake);
  ShowFlags(btn_ap, MakeMould::sell_equip_ap);
  ShowFlags(btn_sk, MakeMould::sell_equip_sk);
  isInitVal = true;
  msgLabel_->SetText(making.isShowMsg ? "关闭" : "显示");
}

template <class Change>
void SellSetting::OnToggled(Change change) {
  // Without this guard a SetOn in Redraw that calls a click handler would change the setting again
  // and start another Redraw.
  if (!isInitVal) return;
  change();
  Redraw();
}

void SellSetting::OnClick(int color) {
  OnToggled([color] { MakeMould::ToggleSellColor(color); });
}

void SellSetting::OnClickAP(int type) {
  OnToggled([type] { MakeMould::ToggleSellAffix(type); });
}

void SellSetting::OnClickSK(int type) {
  OnToggled([type] { MakeMould::ToggleSellSkill(type); });
}

void SellSetting::OnClickShow() {
  OnToggled([] { MakeMould::Ist().ToggleSaleToast(); });
}

void SellSetting::OnClickAuto() {
  OnToggled([] { MakeMould::Ist().ToggleContinuous(); });
}

void SellSetting::OnClick_cancel() {
  MakeMould::SellChange(-1);
  Redraw();
}

void SellSetting::OnClickCT() {
  // The level is written out in the message, so a change of kFineFilterLevel needs a new text too.
  if (CrateMould::Ist().lv < CrateMould::kFineFilterLevel) {
    return MessageModel::Show("锻造台14阶后开启该功能");
  }
  filterPanel_->SetActive(true);
}
