#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/layout.h"

class Attributes;
class Behaviour;
class Painter;
struct Sprite;

// What an animation adds to a node's resting place. Layout and taps ignore it.
struct Pose {
  Transform transform;
  float alpha = 1;
};

// A scene object: a box in the tree, drawn after its parent and its earlier siblings.
class Node : public Mortal {
 public:
  Node();
  ~Node() override;

  const std::string& Id() const { return id_; }
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // Moves the node behind the new parent's last child.
  void SetParent(Node& parent);
  void BringToFront();
  // Takes effect at the end of the frame.
  void Destroy();

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself, and so is everything above it.
  bool IsActive() const { return activeInScene_; }

  // The offset from the place that anchor or flow gives the node.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  // Degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  void SetSize(Vec2 size);
  void SetBackground(const std::string& sprite);
  const Sprite* Background() const { return background_; }

  // These two bring the layout up to date first.
  Vec2 Size();
  Rect CanvasRect();

  // The node's behaviour if it is a T, else none.
  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(behaviour_.get());
  }
  // The nearest T on this node or above it.
  template <class T>
  T* GetAbove() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetAbove<T>() : nullptr;
  }

  // From here on: what the engine and the kinds of node use among themselves.

  virtual void Read(Attributes& attributes);
  // Runs once the template has built the node's children.
  virtual void OnBuilt() {}
  // The size that the node's own content asks for when it may be `width` wide.
  virtual Vec2 ContentSize(float /*width*/) const { return {}; }
  // Draws the node's background, its own content, and then its children.
  virtual void Paint(Painter& painter);
  // Where the children are moved to, by scrolling.
  virtual Vec2 ContentOffset() const { return {}; }

  Node& Adopt(std::unique_ptr<Node> child);
  void Attach(std::unique_ptr<Behaviour> behaviour);
  // Wakes, enables or disables whatever a change of the tree has shown or hidden.
  void RefreshActivity();
  void InvalidateLayout();
  // The node's resting place within its parent.
  Transform LocalTransform() const;
  Transform CanvasTransform() const;
  void PaintBackground(Painter& painter) const;
  void PaintChildren(Painter& painter) const;

  Box box;
  Pose pose;
  bool clips = false;
  bool blocksTaps = false;

 private:
  friend class Engine;
  std::unique_ptr<Node> Detach();
  void CollectActivityChanges(bool parentActive, std::vector<Behaviour*>& changed);

  std::string id_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::unique_ptr<Behaviour> behaviour_;
  const Sprite* background_ = nullptr;
  Color fill_{0, 0, 0, 0};
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float alpha_ = 1;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
};
