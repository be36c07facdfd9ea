#pragma once

#include <string>
#include <string_view>

#include "core/layers.h"
#include "engine/fatal_error.h"
#include "engine/node.h"

enum class ResourceType {
  Role,
  Mon,
  Map,
  Scene,
  Bag,
  Head,
  Forge,
  NumContainer,
  NumPic_1,
  NumPic_2,
  NumPic_3,
  NumPicExt,
  Battle,
  Skill,
  Buff,
  Message,
  Task,
  Star,
  Root,
};

// Makes instances of templates. It keeps none of them: the caller does.
class ResourceManager {
 public:
  static std::string_view GetPath(ResourceType type);
  // None when there is no such template.
  static Node* Load(ResourceType type, const std::string& name, Node& parent);
  static Node* Load(ResourceType type, const std::string& name);
  static void SetRectTransformParam(Node& obj);

  // The behaviour of a new instance of a template that must exist.
  template <class T>
  static T& Load(ResourceType type, const std::string& name, Node& parent) {
    const Node* node = Load(type, name, parent);
    T* behaviour = node ? node->Get<T>() : nullptr;
    if (!behaviour) throw FatalError("The template " + name + " is missing; restore assets/.");
    return *behaviour;
  }
};
