/*
 * Declares a bubble base that lays out text beside a tail, and two tips built on it that add their
 * own sizing and lifetime.
 */
#pragma once

#include <string>

#include "core/messages.h"
#include "core/view.h"

// A speech bubble whose tail points at its parent.
class Bubble : public View {
 protected:
  static constexpr float kSecondsShown = 10;

  void ShowBubble(const std::string& text, Vec2 size, bool tailOnLeft, bool below);

 private:
  void BindView(Binder& bind) override;

  Text* msgL = nullptr;
  Node* gridL = nullptr;
  Text* msgR = nullptr;
  Node* gridR = nullptr;
};

class HelpTips : public Bubble {
 public:
  void Show(const std::string& str, Node& target, int w, int h, HelpTipDir dir);
};

class MiniTips : public Bubble {
 public:
  // Used together when the width passed in is not positive; the height passed in is then ignored.
  static constexpr float defautW = 200;
  static constexpr float defautH = 140;

  void Show(const std::string& str, Node& target, float _w, float _h, MiniTipDir dir);
};
