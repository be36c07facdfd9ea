/*
 * Declares one shared window that Show brings to the front through Ist, with a text input and a
 * sending flag that Unlock clears.
 */
#pragma once

#include "core/view.h"

// Where the player types a nickname.
class RegView : public View {
 public:
  static RegView& Ist();
  static void Show() { Ist().ShowInFront(); }

  void OnClick();
  void RegBack();

  static inline EventType<> Event_Reg_Name;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Unlock() { sending = false; }

  InputField* input = nullptr;
  bool sending = false;
};
