#pragma once

#include <vector>

#include "core/cached_window.h"
#include "core/view.h"

class EquipSkillVo;

void ShowSkillIcon(Image& icon, int id);
// Also shows the level as a digit.
void ShowSkill(Image& icon, Image& digit, int id, int lv);

// The icon of one equipment skill. A tap explains it.
class SkillShowItem : public View {
 public:
  void SetData(int _type, int _lv);
  void OnClick();

 private:
  void BindView(Binder& bind) override;

  Image* skill_icon = nullptr;
  Image* skill_num = nullptr;
  int type = 0;
  int lv = 0;
};

// The equipment skills that a hero has.
class SkillShowView : public View {
 public:
  void SetData(const EquipSkillVo& vo);

 private:
  void BindView(Binder& bind) override;

  // One for each kind, in their order.
  std::vector<SkillShowItem*> list;
};

class EquipSkillTips : public View {
 public:
  static EquipSkillTips& Ist() { return _Ist.Get(); }
  void SetTips(int id, int lv);

 private:
  void BindView(Binder& bind) override;

  static inline CachedWindow<EquipSkillTips> _Ist{"UI/Tip/EquipSkillTip", Layer::kTip};

  Text* nameTxt = nullptr;
  Text* msg = nullptr;
  Image* icon_ = nullptr;
};
