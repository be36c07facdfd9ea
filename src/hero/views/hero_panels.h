// The two panels that describe a hero, the player's or an opponent's.
#pragma once

#include <memory>

#include "core/view.h"

class Progress;
struct HeroVo;

// The fighting stats and the experience bar.
class HeroInfo : public View {
 public:
  void SetData(std::shared_ptr<const HeroVo> hero);

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();
  void RedrawExperience();

  Text* txt = nullptr;
  Text* affixTxt = nullptr;
  Text* nameTxt = nullptr;
  Progress* expbar = nullptr;
  std::shared_ptr<const HeroVo> vo;
};

// The level, the three attributes and the free points.
class HeroView : public View {
 public:
  void SetData(std::shared_ptr<const HeroVo> hero);
  static void OnClickAdd();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();

  Text* txt = nullptr;
  Node* addBtn = nullptr;
  std::shared_ptr<const HeroVo> vo;
};
