#pragma once

#include "core/view.h"

// Asks for the player's consent from within the main scene.
class UserAgreement : public View {
 public:
  static constexpr const char* saveStr = "UserAgreement";

  static UserAgreement& Ist();

  // Whether the player has agreed. If not, the panel asks.
  bool IsAgreement();
  static void OnClickUrl();
  static void OnClickUserUrl();
  void OnClickYes();
  static void OnClickNo();

  static inline EventType<> Event_ok;

 private:
  void BindView(Binder& bind) override;
};
