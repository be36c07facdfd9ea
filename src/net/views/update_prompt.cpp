/*
 * Fills one cached prompt on the top layer with a message and hides its refusal button when the
 * update is forced.
 */
#include "net/views/update_prompt.h"

#include "core/cached_window.h"
#include "engine/ports.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(ToUpdate);

ToUpdate& ToUpdate::Ist() {
  static CachedWindow<ToUpdate> window("UI/Tip/ToUpdate", Layer::kTop);
  return window.Get();
}

void ToUpdate::Show(const std::string& text, bool force) {
  ToUpdate& prompt = Ist();
  prompt.noBtn->SetActive(!force);
  prompt.msg->SetText(text);
  prompt.ShowInFront();
}

void ToUpdate::OnClickYes() {
  // Only the main store platform opens a link. Elsewhere the click does nothing, and this handler
  // never closes the prompt itself.
  if (GameMould::platform == PLATFORM::MAIN_STORE) Ports::system->OpenLink(Setting("store_link"));
}

void ToUpdate::BindView(Binder& bind) {
  bind("msg", msg);
  bind("btnLable1", btnLable1);
  bind("btnLable2", btnLable2);
  bind("noBtn", noBtn);
  bind("OnClickYes", &ToUpdate::OnClickYes);
  bind("OnCloseClick", &ToUpdate::OnCloseClick);
}

void ToUpdate::Start() {
  btnLable1->SetText("确定");
  btnLable2->SetText("暂不更新");
}
