#pragma once

#include <string>

#include "core/view.h"

// Covers the screen while the player waits for a video to load.
class AdLoadAndPlay : public View {
 public:
  static constexpr int kPatienceSeconds = 30;

  static AdLoadAndPlay& Ist();

  // Showing it again starts the wait anew.
  void SetActive(bool show);
  void CloseTimer();
  // Gives up the wait.
  void ShowMsg();
  void ShowErrorMsg(const std::string& msg);

 private:
  void BindView(Binder& bind) override { bind("txt", txt); }
  void OnEnable() override;

  Text* txt = nullptr;
  // Seconds shown.
  int count = 0;
};
