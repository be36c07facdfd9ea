// Looks through what is showing on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets.h"

// Visits the node and all that shows below it, each before its children.
inline void VisitShown(Node& node, const std::function<void(Node&)>& visit) {
  if (!node.IsActiveSelf()) return;
  visit(node);
  for (const auto& child : node.Children()) VisitShown(*child, visit);
}

// The sprites of the pictures that show below the node, in drawing order.
inline std::vector<std::string> SpritesShown(Node& node) {
  std::vector<std::string> sprites;
  VisitShown(node, [&](Node& each) {
    if (const auto* image = dynamic_cast<const Image*>(&each))
      sprites.push_back(image->SpriteName());
  });
  return sprites;
}

// The first node on the screen with a T on it, or none.
template <class T>
Node* Showing() {
  Node* found = nullptr;
  VisitShown(Engine::Root(), [&](Node& node) {
    if (!found && node.Get<T>()) found = &node;
  });
  return found;
}
