// The nodes that react to the pointer and the keyboard.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

class Text;

// Anything that can be tapped. It darkens while pressed and greys while disabled.
class Button : public Node {
 public:
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  // Such as "MainWin::OpenSubView(3)".
  const std::string& HandlerName() const { return handlerName_; }

  void SetHandler(std::string name, std::function<void()> handler);
  void SetPressed(bool pressed) { pressed_ = pressed; }
  virtual void Tap();
  void Read(Attributes& attributes) override;
  void Paint(Painter& painter) override;

 private:
  std::string handlerName_;
  std::function<void()> handler_;
  bool enabled_ = true;
  bool pressed_ = false;
  bool showsPress_ = true;
};

// Shows its descendant "mark" while on. Its handler hears every change, also those made by code.
class Toggle : public Button {
 public:
  void SetOn(bool on);
  bool IsOn() const { return on_; }

  void Tap() override { SetOn(!on_); }
  void UseMark(Node* mark);

 private:
  Node* mark_ = nullptr;
  bool on_ = false;
};

// One line of typed text. A tap gives it the keyboard. Its first child shows the text, and its
// second the hint.
class InputField : public Button {
 public:
  void SetText(std::string text);
  const std::string& GetText() const { return text_; }

  void Insert(std::string_view typed);
  void EraseLast();
  // What the input method is still composing.
  void SetComposition(std::string composition);
  void Tap() override;
  void Read(Attributes& attributes) override;
  void OnBuilt() override;
  void Paint(Painter& painter) override;

 private:
  void Refresh();

  Text* shown_ = nullptr;
  Text* hint_ = nullptr;
  std::string text_;
  std::string composition_;
  int limit_ = 64;
};

// Clips its content and moves it up and down by drag or wheel.
class ScrollArea : public Node {
 public:
  // Positive moves the content up.
  void ScrollBy(float units);
  void ScrollToTop() { scrolled_ = 0; }
  float ScrollRange() const;

  void Read(Attributes& attributes) override;
  void Paint(Painter& painter) override;
  Vec2 ContentOffset() const override;

 private:
  const Sprite* thumb_ = nullptr;
  float scrolled_ = 0;
};
