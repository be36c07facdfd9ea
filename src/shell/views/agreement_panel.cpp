#include "shell/views/agreement_panel.h"

#include "core/cached_window.h"
#include "engine/ports.h"

REGISTER_BEHAVIOUR(UserAgreement);

UserAgreement& UserAgreement::Ist() {
  static CachedWindow<UserAgreement> window("UserAgreement", Layer::kTop);
  return window.Get();
}

bool UserAgreement::IsAgreement() {
  if (Ports::preferences->GetInt(saveStr, 0) > 0) return true;
  ShowInFront();
  return false;
}

void UserAgreement::OnClickUrl() { Ports::system->OpenLink(Setting("privacy_policy_link")); }
void UserAgreement::OnClickUserUrl() { Ports::system->OpenLink(Setting("user_agreement_link")); }

void UserAgreement::OnClickYes() {
  Ports::preferences->SetInt(saveStr, 1);
  Event_ok.Invoke();
  CloseView();
}

void UserAgreement::OnClickNo() { Ports::system->Quit(); }

void UserAgreement::BindView(Binder& bind) {
  bind("OnClickUrl", &OnClickUrl);
  bind("OnClickUserUrl", &OnClickUserUrl);
  bind("OnClickYes", &UserAgreement::OnClickYes);
  bind("OnClickNo", &OnClickNo);
}
