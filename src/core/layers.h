#pragma once

#include <array>
#include <cstddef>

class Node;

// Bottom to top.
enum class Layer { kScene, kMenu, kWin, kMenuTop, kMsg, kTip, kGuide, kTop };

// Where windows are loaded. The main scene hands its layers over when it wakes.
class Layers {
 public:
  using Table = std::array<Node*, 8>;
  static void Use(const Table& table) { table_ = table; }
  static Node& Get(Layer layer) { return *table_[static_cast<size_t>(layer)]; }

 private:
  static inline Table table_{};
};
