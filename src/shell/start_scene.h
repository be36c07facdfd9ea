#pragma once

#include "shell/views/agreement_panel.h"

// The first scene: it asks once per installation for the agreement, then loads the main scene.
class StartScene : public AgreementPanel {
 public:
  static constexpr const char* kPath = "Scene/Start";

  static void GameStart();
  void SetScreen();

 private:
  void BindView(Binder& bind) override;
  void Start() override;
  void OnAgreed() override { GameStart(); }
  void OnResize() override { SetScreen(); }

  Node* view = nullptr;
  Node* maskTransform = nullptr;
};
