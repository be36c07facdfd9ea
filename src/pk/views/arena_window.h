#pragma once

#include <string>

#include "core/cached_window.h"
#include "core/view.h"

// The player's tier, its reward, and the button that asks for a match.
class ArenaView : public View {
 public:
  void UpdateView();
  void UpdateState(int state);
  void OnTimer();
  static void OnClickPk();
  static void OnClickGift();
  void OnClickRank() {}

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  Text* msg = nullptr;
  Text* btnTxt = nullptr;
  Button* pkbtn = nullptr;
  Text* numTxt = nullptr;
  Text* rewardTxt = nullptr;
  Text* rewardLable = nullptr;
  Button* rewardBtn = nullptr;
};

// The result of an arena fight. Closing it leads back to the arena.
class ArenaPkOver : public View {
 public:
  static ArenaPkOver& Ist() { return _Ist.Get(); }
  static void Show(bool win, int pkLv, const std::string& str) { Ist().SetData(win, pkLv, str); }

  void SetData(bool win, int pkLv, const std::string& name);
  void OnClickInfo() {}

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  static inline CachedWindow<ArenaPkOver> _Ist{"UI/Arena/ArenaPkOver"};

  Text* msg = nullptr;
  Text* nameText = nullptr;
  Button* infoBtn = nullptr;
  Image* winIcon = nullptr;
  // Darkens the picture after a loss.
  Node* mask = nullptr;
};
