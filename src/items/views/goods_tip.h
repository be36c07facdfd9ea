/*
 * Declares a tip that lives in one shared cached window. Show reaches it through Ist and passes
 * the stack on, so a new call replaces the contents of the tip.
 */
#pragma once

#include <optional>

#include "core/cached_window.h"
#include "core/view.h"
#include "items/goods.h"

// Says what a kind of goods is for and where it comes from.
class GoodsTip : public View {
 public:
  static GoodsTip& Ist() { return _Ist.Get(); }
  static void Show(const std::optional<GoodsVo>& stack) { Ist().SetData(stack); }

  void DelayFlash();
  void OnClickUse();

 private:
  void BindView(Binder& bind) override;
  void SetData(const std::optional<GoodsVo>& stack);

  static inline CachedWindow<GoodsTip> _Ist{"UI/Tip/GoodsTip", Layer::kTip};

  Text* goodsName = nullptr;
  Image* goodsPic = nullptr;
  Image* colorBg = nullptr;
  Node* nameBg = nullptr;
  Text* msg = nullptr;
  Text* btnTxt = nullptr;
  Button* useBtn = nullptr;
  Node* TipsContainer = nullptr;
  Node* TipsContent = nullptr;
  // A copy, so the tip does not depend on a bag element that may be erased.
  std::optional<GoodsVo> vo;
};
