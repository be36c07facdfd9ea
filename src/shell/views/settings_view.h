#pragma once

#include "core/view.h"

// The page of the settings window.
class SettingView : public View {
 public:
  static void OnClickName();
  static void OnClickEditName();
  static void OnClickSound();
  static void OnClickBattleSound();
  static void OnCopyAcc();
  static void OnCopyQQ();
  static void OnClick_Gift();
  static void OnClick_JoinQQGroup();
  // Players have no signatures.
  static void OnClickSignature() {}

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void ShowTimes();
  void ShowSwitches();
  void ShowName();

  // Time online, and time since the game was created.
  Text* txt1 = nullptr;
  Text* txt2 = nullptr;
  Text* soundTxt = nullptr;
  Text* sound2Txt = nullptr;
  Text* nameTxt = nullptr;
  // The chosen figure's head.
  Image* headPic = nullptr;
  Text* accText = nullptr;
  Text* verText = nullptr;
  Text* QQtxt = nullptr;
  Node* QQBtn = nullptr;
  Node* nameBtn = nullptr;
  Node* editNameBtn = nullptr;
  Node* giftCrate = nullptr;
  Node* soundBtn = nullptr;
  Node* sound2Btn = nullptr;
  Node* copyGroupBtn = nullptr;
};

// The frame of the settings window.
class SysView : public View {
 public:
  void OpenSubView(int index);
  void Select(const View* view) { settingView->SetActive(view == settingView); }

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override { Select(settingView); }

  SettingView* settingView = nullptr;
};
