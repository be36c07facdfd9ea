/*
 * Adapts the shared charm tip to beast souls: the sub-tip supplies the wording, and the window
 * around it adds the star button.
 */
#pragma once

#include "beasts/soul.h"
#include "charms/views/charm_tip.h"

class XianHunSubTip : public CharmSubTip<XianHunVo> {
 public:
  XianHunSubTip();

 private:
  void Fill() override;
};

class XianHunTip : public CharmTip<XianHunTip, XianHunMould> {
 public:
  static constexpr const char* kTemplate = "UI/Tip/XianHunTip";

  void OnClick_Star();

 private:
  void BindView(Binder& bind) override;
  void ShowButtons(bool forBag, bool forWorn) override;
};
