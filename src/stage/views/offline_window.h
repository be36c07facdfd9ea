#pragma once

#include <vector>

#include "core/cell_list.h"

class MixItem;
struct MixVo;

// Shows the income of a time away, which has been paid already.
class OffView : public View {
 public:
  void SetData(int t, const std::vector<MixVo>& list);

 private:
  void BindView(Binder& bind) override;
  void OnDisable() override;

  Text* timeTxt = nullptr;
  Text* maxTimeTxt = nullptr;
  Node* layout = nullptr;
  CellList<MixItem> cellList{"UI/Goods/MixItem"};
};
