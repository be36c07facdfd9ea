/*
 * Keeps the tree of the scene: a node owns its children and its behaviour, and points back at its
 * parent. The order of the children is the order of painting, so the last one lies on top. Changes
 * to the structure or the size only mark the layout stale, and Size and CanvasRect bring it up to
 * date when asked. Changes of activity are worked out for the whole subtree before a behaviour
 * hears of them.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/sprites.h"

Node::Node() = default;
Node::~Node() = default;

void Node::Read(Attributes& attributes) {
  box.Read(attributes);
  attributes.Read("id", id_);
  attributes.Read("pos", position_);
  attributes.Read("scale", scale_);
  attributes.Read("rotate", rotation_);
  attributes.Read("alpha", alpha_);
  attributes.Read("fill", fill_);
  attributes.Read("active", activeSelf_);
  attributes.Read("clip", clips);
  attributes.Read("block", blocksTaps);
  background_ = ReadSprite(attributes, "background");
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  InvalidateLayout();
  return *children_.emplace_back(std::move(child));
}

// The node must have a parent. Ownership passes to the caller, who destroys the node by dropping
// the result.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  // Taken out before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  // The old parent has to be told while parent_ still points at it.
  parent_->InvalidateLayout();
  parent_ = nullptr;
  return self;
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  behaviour_ = std::move(behaviour);
  behaviour_->node_ = this;
}

void Node::SetParent(Node& parent) {
  // Adopt appends, so the node becomes the topmost child, even when the parent stays the same.
  // BringToFront relies on this.
  parent.Adopt(Detach());
  RefreshActivity();
}

void Node::BringToFront() {
  if (parent_->children_.back().get() != this) SetParent(*parent_);
}

void Node::Destroy() { Engine::DestroyLater(*this); }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  InvalidateLayout();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The changes are collected first, so no behaviour runs while the children are being walked.
  // WakeIfActive has then been called on the whole batch before the first FollowActivity.
  std::vector<Behaviour*> changed;
  CollectActivityChanges(!parent_ || parent_->activeInScene_, changed);
  for (Behaviour* behaviour : changed) behaviour->WakeIfActive();
  for (Behaviour* behaviour : changed) behaviour->FollowActivity();
}

// Children come first, so that a window finds its widgets ready.
void Node::CollectActivityChanges(bool parentActive, std::vector<Behaviour*>& changed) {
  const bool active = parentActive && activeSelf_;
  // What lies below depends only on this result and on its own flags, so an unchanged node ends
  // the walk. Switching a child below a hidden parent therefore reports nothing.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& child : children_) child->CollectActivityChanges(active, changed);
  if (behaviour_) changed.push_back(behaviour_.get());
}

void Node::SetSize(Vec2 size) {
  box.width = {Length::Mode::kFixed, size.x};
  box.height = {Length::Mode::kFixed, size.y};
  InvalidateLayout();
}

void Node::SetBackground(const std::string& sprite) { background_ = ExpectSprite(sprite); }

void Node::InvalidateLayout() {
  // The size of an ancestor may depend on this node, so the marks go all the way up. The -1 makes
  // Measure forget its remembered result.
  for (Node* node = this; node; node = node->parent_) {
    node->box.stale = true;
    node->box.measuredFor = -1;
  }
}

Vec2 Node::Size() {
  UpdateLayout(*this);
  return box.size;
}

Rect Node::CanvasRect() {
  UpdateLayout(*this);
  // Read only after the update, because CanvasTransform uses the centres as they stand and does
  // not refresh them.
  const Transform transform = CanvasTransform();
  // The rotation is ignored: this is the upright rectangle of the scaled size.
  return Rect::Around(transform.offset, box.size * transform.scale);
}

Transform Node::LocalTransform() const {
  // Floating children stay in place while the rest of the content scrolls.
  const Vec2 scrolled = parent_ && !box.floats ? parent_->ContentOffset() : Vec2{};
  // The position is added on top of the layout's result, so it shifts the node without moving its
  // siblings.
  return {box.centre + position_ + scrolled, scale_, rotation_};
}

Transform Node::CanvasTransform() const {
  return parent_ ? parent_->CanvasTransform().Nest(LocalTransform()) : LocalTransform();
}

void Node::Paint(Painter& painter) {
  PaintBackground(painter);
  PaintChildren(painter);
}

void Node::PaintBackground(Painter& painter) const {
  if (fill_.a > 0) painter.Fill({}, box.size, fill_);
  if (background_) painter.DrawSprite(*background_, {}, box.size);
}

void Node::PaintChildren(Painter& painter) const {
  for (const auto& child : children_) {
    if (child->activeSelf_) painter.PaintNode(*child);
  }
}
