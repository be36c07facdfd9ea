/*
 * Presents a list of rewards in a popup taken from a shared pool. Show fills the popup before
 * returning it, so the caller attaches its handlers afterwards. Hiding it clears handlers and
 * cells, so the next use does not inherit them.
 */
#include "items/views/reward_popup.h"

#include <algorithm>

#include "items/views/reward_cell.h"

REGISTER_BEHAVIOUR(Reward);

void Reward::BindView(Binder& bind) {
  bind("layout", layout);
  bind("msg", msg);
  bind("txt", txt);
  bind("btnLable1", btnLable1);
  bind("adLable", adLable);
  bind("yesBtn", yesBtn);
  bind("adBtn", adBtn);
  bind("scroll", scroll_);
  bind("OnClickYes", &Reward::OnClickYes);
  bind("OnClickAd", &Reward::OnClickAd);
}

Reward& Reward::Show(const std::string& str, std::vector<MixVo> data, const std::string& content,
                     const std::string& btn1, const std::string& adlable) {
  Reward& popup = viewList.CreateItem(Layers::Get(Layer::kWin));
  popup.SetData(str, std::move(data), content, btn1, adlable);
  return popup;
}

void Reward::ShowSorted(std::vector<MixVo> data, const std::string& btn1) {
  // Being stable, the sort keeps rewards with equal ids, such as those whose Id is 0, in the order
  // they came.
  std::ranges::stable_sort(data, {}, &MixVo::Id);
  Show("获得奖励", std::move(data), "", btn1, "");
}

void Reward::SetData(const std::string& str, std::vector<MixVo> data, const std::string& content,
                     const std::string& btn1, const std::string& adlable) {
  msg->SetText(str);
  btnLable1->SetText(btn1);
  list = std::move(data);
  cellList.Clear();
  for (const MixVo& reward : list) {
    MixItem& cell = cellList.CreateItem(*layout);
    // Has to be set before SetData, which reads it to decide whether the name is shown.
    cell.showName = true;
    cell.SetData(reward);
  }
  scroll_->ScrollToTop();
  SetHide(false);
  gameObject().BringToFront();
  adBtn->SetActive(!adlable.empty());
  adLable->SetText(adlable);
  txt->SetActive(!content.empty());
  txt->SetText(content);
}

void Reward::OnClickYes() {
  // The handlers must run before CloseView, since hiding the popup empties this event.
  crgEvent_onclick.Invoke();
  CloseView();
}

void Reward::OnDisable() {
  crgEvent_onclick.Clear();
  crgEvent_onclickAd.Clear();
  cellList.Clear();
  txt->SetText("");
  isHide = true;
}
