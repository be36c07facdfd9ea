/*
 * Shows a line of text on a card and hides it again: Show sets the text and starts the fade, and
 * Update switches the card off once that has run through.
 */
#include "platform/placeholder_toast.h"

#include "engine/animation.h"
#include "engine/text.h"
#include "platform/stand_in_card.h"

REGISTER_BEHAVIOUR(PlaceholderToast);

PlaceholderToast& PlaceholderToast::Get() {
  return StandInCard<PlaceholderToast>("PlaceholderToast");
}

void PlaceholderToast::Show(const std::string& text) {
  text_->SetText(text);
  SetActive(true);
  gameObject().BringToFront();
  fade_->Play("show");
}

void PlaceholderToast::Bind(Binder& bind) {
  bind("fade", fade_);
  bind("text", text_);
}

void PlaceholderToast::Update() {
  if (fade_->NormalizedTime() >= 1) SetActive(false);
}
