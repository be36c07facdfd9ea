/*
 * Declares the medal tip, one cached window in the tip layer that shares ownership of the medal on
 * show.
 */
#pragma once

#include <memory>

#include "core/cached_window.h"
#include "core/view.h"

class MedalVo;

// Shows an honour medal, and levels up the player's own.
class PkMedalTip : public View {
 public:
  static PkMedalTip& Ist() { return _Ist.Get(); }
  static void Show(std::shared_ptr<MedalVo> medal);

  void SetData(std::shared_ptr<MedalVo> medal);
  void OnClickLv();

 private:
  void BindView(Binder& bind) override;
  void Fit();

  static inline CachedWindow<PkMedalTip> _Ist{"UI/Tip/PkMedalTip", Layer::kTip};

  Text* name_ = nullptr;
  Text* level_ = nullptr;
  Image* icon_ = nullptr;
  Text* attributes_ = nullptr;
  Text* prestige_ = nullptr;
  Button* levelUp_ = nullptr;
  Node* container_ = nullptr;
  Node* content_ = nullptr;
  // Kept so that a click can raise the medal on show and fill the window from it again; null until
  // SetData() first runs.
  std::shared_ptr<MedalVo> vo;
};
