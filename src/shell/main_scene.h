#pragma once

#include "core/view.h"

// The main scene: it owns the layers, runs the start-up, and pumps the toasts and the timers.
class Main : public View {
 public:
  void SetScreen();

  static inline Main* Ist = nullptr;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnResize() override { SetScreen(); }

  Node* maskTransform = nullptr;
  Node* sceneLayer = nullptr;
  Node* menuLayer = nullptr;
  Node* winLayer = nullptr;
  Node* menuTopLayer = nullptr;
  Node* msgLayer = nullptr;
  Node* tipLayer = nullptr;
  Node* guideLayer = nullptr;
  Node* topLayer = nullptr;
};
