/*
 * Checks the animation each frame and destroys the toast at nine tenths of its clip.
 */
#include "core/views/toast.h"

REGISTER_BEHAVIOUR(Message);

void Message::BindView(Binder& bind) {
  bind("anims", anims);
  bind("msg", msg);
}

void Message::Update() {
  if (anims->NormalizedTime() >= 0.9F) gameObject().Destroy();
}
