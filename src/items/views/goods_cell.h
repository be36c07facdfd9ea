#pragma once

#include <optional>

#include "core/cell_list.h"
#include "items/goods.h"
#include "items/views/quality_glow.h"

// A stack of goods in its quality frame. Without a name, and with `OnlyNum`, it is only the frame.
class GoodsItem : public ICellList {
 public:
  void SetData(std::optional<GoodsVo> stack);
  const std::optional<GoodsVo>& GetData() const { return vo; }
  // Shows "held/needed" as the count, in red when that is too few.
  void SetNum(int needed, int allnum);
  void ShowEffect(int color) { glow_.Show(*colorBg, color); }
  void HideEffect() { glow_.Hide(); }
  void SetHide(bool hide) override;
  void OnClick();

  bool showName = true;
  bool showNum = true;
  // A short count in the frame's corner, instead of a line below the name.
  bool OnlyNum = false;

 private:
  void BindView(Binder& bind) override;
  void ShowCount(const std::string& count);

  Image* colorBg = nullptr;
  Image* pic = nullptr;
  Text* txt = nullptr;
  Text* num = nullptr;
  Text* numLine_ = nullptr;
  std::optional<GoodsVo> vo;
  QualityGlow glow_{COLOR_TYPE::yellow};
};
