#pragma once

#include <cstdint>

#include "core/view.h"

class Progress;

// The spirit field and its store.
class FarmView : public View {
 public:
  void OnClick();
  void OnClickRevenge();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnTimer();
  void UpdateView();
  void UpdateTxt();
  void UpdateNum();

  Text* txt = nullptr;
  Progress* exp = nullptr;
  // Seconds until the store is full, by the window's own count.
  int64_t timerCount = 0;
};
