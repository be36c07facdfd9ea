/*
 * Shows one sprite stretched over the node's box, and reports the sprite's size to the layout as
 * the content size, which is zero without a sprite.
 */
#include "engine/image.h"

#include "engine/element.h"
#include "engine/painter.h"
#include "engine/sprites.h"

void Image::SetSprite(const std::string& name) {
  if (sprite_ && sprite_->name == name) return;
  sprite_ = ExpectSprite(name);
  InvalidateLayout();
}

std::string Image::SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

void Image::Read(Attributes& attributes) {
  Node::Read(attributes);
  sprite_ = ReadSprite(attributes, "sprite");
  attributes.Read("tint", tint_);
  attributes.Read("grey", grey_);
}

Vec2 Image::ContentSize(float /*width*/) const { return sprite_ ? sprite_->size : Vec2{}; }

void Image::Paint(Painter& painter) {
  // Set before the drawing starts, so the background and the children turn grey too. A grey that
  // the pen already has stays.
  painter.pen.grey |= grey_;
  PaintBackground(painter);
  if (sprite_) painter.DrawSprite(*sprite_, {}, box.size, tint_, fillAmount_);
  PaintChildren(painter);
}
