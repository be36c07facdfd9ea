#pragma once

#include "core/view.h"

// The first scene: it asks once per installation for the agreement, then loads the main scene.
class StartScene : public View {
 public:
  static constexpr const char* kPath = "Scene/Start";
  static constexpr const char* saveStr = "UserAgreement";

  static void GameStart();
  static void OnClickUrl();
  static void OnClickUserUrl();
  static void OnClickYes();
  static void OnClickNo();
  void SetScreen();

 private:
  void BindView(Binder& bind) override;
  void Start() override;
  void OnResize() override { SetScreen(); }

  Node* view = nullptr;
  Node* maskTransform = nullptr;
};
