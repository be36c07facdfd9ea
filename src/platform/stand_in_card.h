#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/handle.h"
#include "engine/templates.h"

// The behaviour of a stand-in's card over the whole scene. The card is built from its template the
// first time it is wanted, and again when a new scene has swept it away.
template <class Card>
Card& StandInCard(const std::string& name) {
  static Handle<Card> card;
  if (!card) {
    const Node* node = LoadTemplate(name, Engine::Root());
    if (!node) throw FatalError(fmt::format("The template {0} is missing; restore assets/.", name));
    card = node->Get<Card>();
  }
  return *card;
}
