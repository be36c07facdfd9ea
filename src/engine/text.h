#pragma once

#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/typesetting.h"

struct Recording;

// Shows UTF-8 text with <color=#rrggbb>…</color> tags. It wraps where its width is limited.
class Text : public Node {
 public:
  void SetText(std::string text);
  const std::string& GetText() const { return text_; }
  void SetColor(Color color);
  // Where the characters are, which may be less than the node's box.
  Rect InkRect();

  void Read(Attributes& attributes) override;
  Vec2 ContentSize(float width) const override;
  void Paint(Painter& painter) override;

 private:
  const Paragraph& Typeset(float width) const;
  const Paragraph& TypesetInBox() const;
  void DrawLetters(Painter& painter, const Paragraph& paragraph) const;
  Vec2 InkCentre(const Paragraph& paragraph) const;

  std::string text_;
  TextStyle style_;
  Color color_;
  Color outlineColor_ = kInk;
  float outline_ = 0;
  mutable std::optional<Paragraph> paragraph_;
  mutable float typesetFor_ = 0;
  // Made when first drawn, and dropped when the text changes.
  mutable std::shared_ptr<Recording> recording_;
};
