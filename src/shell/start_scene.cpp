/*
 * Fits the scene to the screen, then loads the main scene at once if consent is stored, or else
 * shows the panel and waits.
 */
#include "shell/start_scene.h"

#include "engine/engine.h"
#include "shell/screen_fit.h"

REGISTER_BEHAVIOUR(StartScene);

void StartScene::BindView(Binder& bind) {
  AgreementPanel::BindView(bind);
  bind("view", view);
  bind("maskTransform", maskTransform);
}

void StartScene::Start() {
  SetScreen();
  if (HasAgreed()) return GameStart();
  view->SetActive(true);
}

void StartScene::SetScreen() { FitToScreen(*maskTransform); }

void StartScene::GameStart() { Engine::LoadScene("Scene/Main"); }
