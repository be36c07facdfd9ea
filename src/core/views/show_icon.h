#pragma once

#include "core/cell_list.h"

// An item's picture in its quality frame.
class ShowIcon : public ICellList {
 public:
  void SetData(int icon, int color);

 private:
  void BindView(Binder& bind) override;

  Image* colorBg = nullptr;
  Image* pic = nullptr;
  Text* stren = nullptr;
};
