/*
 * Declares the bar whose four texts UpdateCoin rewrites together; the widget pointers are null
 * until BindView has run, so nothing may draw before that.
 */
#pragma once

#include "core/view.h"

// The hero's level and the three main currencies.
class MainTop : public View {
 public:
  void UpdateCoin();
  void OnClickStone();
  void OnClickGem();
  void OnClickGod();
  void OnClick_Setting();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Start() override;

  Text* gold = nullptr;
  Text* gem = nullptr;
  Text* stone = nullptr;
  Text* level = nullptr;
  Image* gemPic = nullptr;
  Image* godPic = nullptr;
  Image* stonePic = nullptr;
};
