#pragma once

#include <string>

#include "core/view.h"

// Opens after every lost fight, and revives the hero when its countdown ends.
class Relive : public View {
 public:
  // Seconds.
  static constexpr int TIME = 5;

  static Relive& Ist();
  static void Show(const std::string& text, const std::string& button);
  void SetData(const std::string& text, const std::string& button);
  void OnClickYes();

  static inline EventType<> crgEvent_relive;

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void CountDown();
  void ShowMessage();

  Text* msg = nullptr;
  Text* lossTxt = nullptr;
  Node* lossRow = nullptr;
  Text* btnLabel = nullptr;
  std::string content;
  int count = TIME;
};
