#pragma once

#include "core/view.h"

// The controls of the theme's AgreementPanel, which both scenes have.
class AgreementPanel : public View {
 public:
  static constexpr const char* saveStr = "UserAgreement";

  static void OnClickUrl();
  static void OnClickUserUrl();
  void OnClickYes();
  static void OnClickNo();

 protected:
  static bool HasAgreed();
  void BindView(Binder& bind) override;

 private:
  virtual void OnAgreed() = 0;
};

// Asks for the player's consent from within the main scene.
class UserAgreement : public AgreementPanel {
 public:
  static UserAgreement& Ist();

  // Whether the player has agreed. If not, the panel asks.
  bool IsAgreement();

  static inline EventType<> Event_ok;

 private:
  void OnAgreed() override;
};
