/*
 * Plays the hit flash and counts down the status icon, each removing its own object when done: the
 * flash at 95% of its animation, the icon when its time drops below zero.
 */
#include "battle/views/effects.h"

#include "core/sound.h"
#include "engine/animation.h"
#include "engine/engine.h"

REGISTER_BEHAVIOUR(SkillMono);
REGISTER_BEHAVIOUR(SkillBuffMono);

void SkillMono::BindView(Binder& bind) {
  bind("Anims", anims);
  bind.Option("sound", sound);
}

void SkillMono::Start() {
  if (!sound.empty()) SoundBase::PlayFightingSound(sound);
}

void SkillMono::Update() {
  if (anims->NormalizedTime() >= 0.95F) gameObject().Destroy();
}

// Calling it again restarts the countdown; a time of 0 ends the icon at the next frame that takes
// any time.
void SkillBuffMono::SetTime(float seconds) {
  time = seconds;
  start = true;
}

void SkillBuffMono::Update() {
  if (!start) return;
  time -= Engine::FrameTime();
  if (time < 0) gameObject().Destroy();
}
