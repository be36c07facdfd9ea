#pragma once

#include "core/view.h"

// A hero, standing with the feet on the node's centre. It follows the player's hero until it is
// pinned to a body.
class HeroFigure : public View {
 public:
  void SetFigure(int body);

  Figure* anim = nullptr;
  // The pinned body. In a template, 0 follows the player's hero.
  int figure_type = 0;

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnFigureChanged();
  void Follow();
  void ShowBody(int body);

  // Keeps a figure that was pinned to the boy, body 0, a boy until the player changes figure.
  bool pinned_ = false;
};
