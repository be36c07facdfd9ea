// The effects that a fighter wears for a moment. Both destroy themselves.
#pragma once

#include <string>

#include "core/view.h"

// The flash of a hit, with its sound.
class SkillMono : public View {
 private:
  void BindView(Binder& bind) override;
  void Start() override;
  void Update() override;

  Animated* anims = nullptr;
  std::string sound;
};

// The icon of a status, such as the stars of a stun.
class SkillBuffMono : public View {
 public:
  // The icon stays for good until it is given a time.
  void SetTime(float seconds);

 private:
  void Update() override;

  float time = 0;
  bool start = false;
};
