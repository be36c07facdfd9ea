#pragma once

#include <string>

#include "core/view.h"

// A toast: it floats up, fades and destroys itself.
class Message : public View {
 public:
  void SetText(const std::string& text) { msg->SetText(text); }

 private:
  void BindView(Binder& bind) override;
  void Update() override;

  Animator* anims = nullptr;
  Text* msg = nullptr;
};
