#pragma once

#include "core/view.h"

// The main scene: it owns the layers, runs the start-up, and pumps the toasts and the timers.
class Main : public View {
 public:
  void SetScreen();
  // Counts a minute of play, and starts the uploads that are due.
  void UpdatePlayer();
  // Fetches the server's switches again when they have grown old.
  static void DelayReward();

  static inline Main* Ist = nullptr;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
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
  // Minutes of play.
  int update_count = 0;
};
