/*
 * Draws equipment skills as an icon with a level digit, and explains one when it is tapped.
 * SkillShowView spreads a hero's skill levels over its cells, each cell remembers its id and
 * level, and a tap hands both to the one EquipSkillTips popup.
 */
#include "equipment/views/skill_row.h"

#include <algorithm>

#include "core/views/numbered_sprite.h"
#include "equipment/skills.h"

REGISTER_BEHAVIOUR(SkillShowItem);
REGISTER_BEHAVIOUR(SkillShowView);
REGISTER_BEHAVIOUR(EquipSkillTips);

void ShowSkillIcon(Image& icon, int id) { SetNumberedSprite(icon, "Skill/EquipSkill/", id, 1); }

void ShowSkill(Image& icon, Image& digit, int id, int lv) {
  ShowSkillIcon(icon, id);
  SetNumberedSprite(digit, "Tips/Num/", lv);
}

void SkillShowItem::BindView(Binder& bind) {
  bind("skill_icon", skill_icon);
  bind("skill_num", skill_num);
  bind("OnClick", &SkillShowItem::OnClick);
}

void SkillShowItem::SetData(int _type, int _lv) {
  type = _type;
  lv = _lv;
  ShowSkill(*skill_icon, *skill_num, type, lv);
}

void SkillShowItem::OnClick() { EquipSkillTips::Ist().SetTips(type, lv); }

void SkillShowView::BindView(Binder& bind) { bind("list", list); }

void SkillShowView::SetData(const EquipSkillVo& vo) {
  // Cell i stands for skill id i + 1, so levels 0 and 3 hide the first cell and show id 2 at level
  // 3. The shorter list sets the end.
  for (size_t i = 0; i < std::min(list.size(), vo.levelList.size()); ++i) {
    const int level = vo.levelList[i];
    list[i]->SetActive(level > 0);
    if (level > 0) list[i]->SetData(static_cast<int>(i) + 1, level);
  }
}

void EquipSkillTips::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("msg", msg);
  bind("icon", icon_);
}

void EquipSkillTips::SetTips(int id, int lv) {
  ShowInFront();
  ShowSkillIcon(*icon_, id);
  nameTxt->SetText(EquipSkillVo::Name(id));
  msg->SetText(EquipSkillVo::Description(id, lv));
}
