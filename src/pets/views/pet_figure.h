#pragma once

#include "core/view.h"

// A pet, standing with its feet on the node's centre. It follows the fighting pet until it is
// pinned to a species.
class PetFigure : public View {
 public:
  void Figure(int body);
  void SetFigure(int body);
  void UpdateFigre();

  ::Figure* anim = nullptr;
  // Shows species 1 in place of nothing.
  bool showDefault = false;
  // The pinned species.
  int pet_figure = 0;

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;

  // Pinned to 0 is not the same as unpinned: an opponent without a pet must not borrow the
  // player's.
  bool pinned_ = false;
};
