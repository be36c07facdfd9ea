#pragma once

#include <string>

#include "engine/node.h"

// Shows a sprite, at its native size unless the template gives one.
class Image : public Node {
 public:
  // An unknown sprite is logged as an error and shows nothing; so does an empty name, silently.
  void SetSprite(const std::string& name);
  std::string SpriteName() const;
  // The share that is shown, from the left. NaN shows nothing.
  void SetFillAmount(float amount) { fillAmount_ = amount; }
  float FillAmount() const { return fillAmount_; }
  void SetTint(Color tint) { tint_ = tint; }
  void SetGrey(bool grey) { grey_ = grey; }

  void Read(Attributes& attributes) override;
  Vec2 ContentSize(float width) const override;
  void Paint(Painter& painter) override;

 private:
  const Sprite* sprite_ = nullptr;
  float fillAmount_ = 1;
  Color tint_;
  bool grey_ = false;
};

bool SpriteExists(const std::string& name);
