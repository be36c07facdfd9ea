#pragma once

#include "core/view.h"

class Progress;

// The title screen. Its bar runs while the time server is asked; then it offers the start button.
class LoginView : public View {
 public:
  // Seconds that the bar runs.
  static constexpr int MAX_TIME = 5;

  void OnLoginServer();
  void OnClickLoad() { OnLoginServer(); }
  void OnLoginLocal();
  void OnCopyQQ();
  void OnTran() {}
  void CrateLoginEvnt();

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnLogin();

  Button* btn = nullptr;
  // Gives up a save that was refused.
  Button* localBtn = nullptr;
  Text* linkTip = nullptr;
  Progress* loadingBar = nullptr;
  Text* loadingTxt = nullptr;
  Button* groupBtn = nullptr;
  Text* QQtxt = nullptr;
  // A template may have these; only testBtn is touched, to hide it.
  Node* testBtn = nullptr;
  Node* tranBtn = nullptr;
  Node* loginBg = nullptr;
  Text* txt3 = nullptr;
  Text* txt4 = nullptr;
  Text* btnLabel1 = nullptr;
  Text* btnLabel2 = nullptr;

  float loadTime = 0;
  // Loading has ended.
  bool show = false;
};
