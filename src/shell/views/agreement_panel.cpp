/*
 * Stores the player's consent as a number in the preferences and lets each subclass decide what
 * follows a yes. A no quits the game.
 */
#include "shell/views/agreement_panel.h"

#include "core/cached_window.h"
#include "engine/ports.h"

REGISTER_BEHAVIOUR(UserAgreement);

void AgreementPanel::OnClickUrl() { Ports::system->OpenLink(Setting("privacy_policy_link")); }
void AgreementPanel::OnClickUserUrl() { Ports::system->OpenLink(Setting("user_agreement_link")); }

void AgreementPanel::OnClickYes() {
  // Stored before OnAgreed, which may leave the scene.
  Ports::preferences->SetInt(saveStr, 1);
  OnAgreed();
}

void AgreementPanel::OnClickNo() { Ports::system->Quit(); }

// A missing entry reads as 0, so a new installation counts as not agreed.
bool AgreementPanel::HasAgreed() { return Ports::preferences->GetInt(saveStr, 0) > 0; }

void AgreementPanel::BindView(Binder& bind) {
  bind("OnClickUrl", &OnClickUrl);
  bind("OnClickUserUrl", &OnClickUserUrl);
  bind("OnClickYes", &AgreementPanel::OnClickYes);
  bind("OnClickNo", &OnClickNo);
}

UserAgreement& UserAgreement::Ist() {
  static CachedWindow<UserAgreement> window("UserAgreement", Layer::kTop);
  return window.Get();
}

// Does not wait for the answer: a caller that gets false has to listen to Event_ok.
bool UserAgreement::IsAgreement() {
  if (HasAgreed()) return true;
  ShowInFront();
  return false;
}

void UserAgreement::OnAgreed() {
  Event_ok.Invoke();
  CloseView();
}
