/*
 * Takes a nickname from the player and sends it, ignoring clicks while a request is under way. The
 * outcome arrives through the events of RegWeb.
 */
#include "net/views/nickname_view.h"

#include "config/config_manager.h"
#include "core/cached_window.h"
#include "net/nickname.h"
#include "net/server.h"

REGISTER_BEHAVIOUR(RegView);

RegView& RegView::Ist() {
  static CachedWindow<RegView> window("UI/Login/RegView");
  return window.Get();
}

void RegView::OnClick() {
  // Reg returns false for a name it refuses, so the player can correct it and click again.
  if (!sending) sending = Server::Reg(input->GetText());
}

void RegView::RegBack() {
  Unlock();
  if (ConfigManager::nickname.empty()) return;
  CloseView();
  Event_Reg_Name.Invoke();
}

void RegView::BindView(Binder& bind) {
  bind("input", input);
  bind("OnClick", &RegView::OnClick);
}

// The request may also end after the player has closed the window.
void RegView::Awake() {
  RegWeb::Event_Reg_OK.Add(this, &RegView::Unlock);
  RegWeb::Event_Reg_Failed.Add(this, &RegView::Unlock);
}

void RegView::OnEnable() { WhileShown(RegWeb::Event_Reg_OK, &RegView::RegBack); }

void RegView::OnDestroy() {
  // The events are static and outlive the window, so the handlers added in Awake must go.
  RegWeb::Event_Reg_OK.Remove(this, &RegView::Unlock);
  RegWeb::Event_Reg_Failed.Remove(this, &RegView::Unlock);
}
