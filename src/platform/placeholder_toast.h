#pragma once

#include <string>

#include "engine/behaviour.h"

class Animator;
class Text;

// The ad SDK's own toast: a plain line low on the screen, over the whole scene, that fades after a
// short while and lets taps through.
class PlaceholderToast : public Behaviour {
 public:
  static PlaceholderToast& Get();

  // A second text replaces the first and starts the time afresh.
  void Show(const std::string& text);

  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Animator* fade_ = nullptr;
  Text* text_ = nullptr;
};
