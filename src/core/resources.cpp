/*
 * Builds a template's path from a folder per type, loads it under a parent and resets its position
 * and scale.
 */
#include "core/resources.h"

#include <array>

#include "engine/engine.h"
#include "engine/templates.h"

std::string_view ResourceManager::GetPath(ResourceType type) {
  static constexpr std::array<std::string_view, 18> kFolders = {
      "Role/",   "Mon/",   "Map/",        "Scene/",     "Bag/",       "Home/Head/",
      "Home/",   "Num/",   "Num/Type1/",  "Num/Type2/", "Num/Type3/", "Num/Ext/",
      "Battle/", "Skill/", "Skill/Buff/", "Msg/",       "Task/",      "Home/Star/"};
  const auto index = static_cast<size_t>(type);
  // Folders stand in the order of ResourceType. Root, at index 18, lies past the 18 entries and
  // adds no folder, so its callers give the whole path, such as Msg/Message.
  return index < kFolders.size() ? kFolders[index] : std::string_view();
}

Node* ResourceManager::Load(ResourceType type, const std::string& name, Node& parent) {
  Node* node = LoadTemplate(std::string(GetPath(type)) + name, parent);
  if (!node) return nullptr;
  node->SetPosition({});
  SetRectTransformParam(*node);
  return node;
}

Node* ResourceManager::Load(ResourceType type, const std::string& name) {
  return Load(type, name, Engine::Root());
}

void ResourceManager::SetRectTransformParam(Node& obj) { obj.SetScale({1, 1}); }
