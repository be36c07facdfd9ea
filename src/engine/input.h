#pragma once

#include "engine/geometry.h"

class InputField;
class Node;

// One pointer, mouse or finger, in canvas units, and the keyboard's focus.
class Input {
 public:
  // A control is at least this large each way to the finger.
  static constexpr float kFingerSize = 64;

  static void Press(Vec2 point);
  static void Move(Vec2 point);
  static void Release(Vec2 point);
  // Positive scrolls towards the top.
  static void Wheel(Vec2 point, float notches);

  static void Focus(InputField* field);
  // None while no field that is on screen has the keyboard.
  static InputField* Focused();

  // The topmost control, or node that blocks taps, under the point.
  static Node* HitTest(Vec2 point);
  // The area in which a control of that rectangle takes taps.
  static Rect FingerRect(const Rect& rect);
};
