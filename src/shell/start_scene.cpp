#include "shell/start_scene.h"

#include "engine/ports.h"
#include "shell/screen_fit.h"

REGISTER_BEHAVIOUR(StartScene);

void StartScene::BindView(Binder& bind) {
  bind("view", view);
  bind("maskTransform", maskTransform);
  bind("OnClickUrl", &StartScene::OnClickUrl);
  bind("OnClickUserUrl", &StartScene::OnClickUserUrl);
  bind("OnClickYes", &StartScene::OnClickYes);
  bind("OnClickNo", &StartScene::OnClickNo);
}

void StartScene::Start() {
  SetScreen();
  if (Ports::preferences->GetInt(saveStr, 0) > 0) return GameStart();
  view->SetActive(true);
}

void StartScene::SetScreen() { FitToScreen(*maskTransform); }

void StartScene::GameStart() { Engine::LoadScene("Scene/Main"); }

void StartScene::OnClickUrl() { Ports::system->OpenLink(Setting("privacy_policy_link")); }

void StartScene::OnClickUserUrl() { Ports::system->OpenLink(Setting("user_agreement_link")); }

void StartScene::OnClickYes() {
  Ports::preferences->SetInt(saveStr, 1);
  GameStart();
}

void StartScene::OnClickNo() { Ports::system->Quit(); }
