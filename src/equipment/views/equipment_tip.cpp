/*
 * Builds the card that describes one piece of equipment, and the popup around it. EquipTip::Show
 * stores the menu type, passes the item through the popup to its card and then brings the window
 * to the front. The card draws on two sources: the item gives quality, level, attributes, skill
 * and price, while the ForgeVo of its slot gives the star and refine levels. Fitting the panel is
 * left to a delayed call that follows the texts.
 */
#include "equipment/views/equipment_tip.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/number_text.h"
#include "core/views/show_icon.h"
#include "core/views/tip_size.h"
#include "equipment/skills.h"
#include "equipment/slots.h"
#include "equipment/views/skill_row.h"

REGISTER_BEHAVIOUR(EquipSubTip);
REGISTER_BEHAVIOUR(EquipTip);

namespace {

constexpr std::string_view kIndent = "    ";

std::string Green(std::string_view text) {
  return ColorUtil::SetTextStrColor(text, COLOR_TYPE::green);
}

}  // namespace

void EquipSubTip::BindView(Binder& bind) {
  bind("nameText", nameText);
  bind("infoText", infoText);
  bind("msg", msg);
  bind("icon", icon);
  bind("priceText", priceText);
  bind("skillContainer", skillContainer);
  bind("skill_icon", skill_icon);
  bind("skillName", skillName);
  bind("skillTxt", skillTxt);
  bind("TipsContent", TipsContent);
  // The panel that grows with the card lies above it.
  bind.Option("TipsContainer", TipsContainer);
  BindOrnaments(bind);
}

// A template without one of these names leaves its pointer null, so code that touches an ornament
// tests it first, as Fill does with starContainer.
void EquipSubTip::BindOrnaments(Binder& bind) {
  bind.Optional("nameBg", nameBg);
  bind.Optional("quaColor", quaColor);
  bind.Optional("starContainer", starContainer);
  bind.Optional("starMask", starMask);
  bind.Optional("starTxt", starTxt);
  bind.Optional("soulNameTxt", soulNameTxt);
  bind.Optional("stoneContainer", stoneContainer);
  bind.Optional("stonePic", stonePic);
  bind.Optional("stoneIcon", stoneIcon);
  bind.Optional("stoneStar", stoneStar);
  bind.Optional("stoneText", stoneText);
  bind.Optional("starText", starText);
  bind.Optional("helpTxt", helpTxt);
}

void EquipSubTip::SetData(std::shared_ptr<EquipVo> item) {
  vo = std::move(item);
  // Without an item the old texts stay on the card; only `vo` is emptied.
  if (vo) Fill(*vo);
  // DelayFlash measures the content and reads where msg stands, so it runs shortly after the texts
  // are set and not in the same call.
  CallAfter(0.005F, [this] { DelayFlash(); });
}

void EquipSubTip::Fill(const EquipVo& item) {
  const std::shared_ptr<ForgeVo> slot = item.ForgeData();
  const bool refined = slot->refine > 0;
  icon->SetData(item.typeid_, item.color);
  // A refine level of 3 adds "+3" after the type name; at 0 nothing follows the two spaces.
  nameText->SetText(ColorUtil::SetTextStrColor(
      EquipVo::TypeName(item.type) + "  " + (refined ? fmt::format("+{0}", slot->refine) : ""),
      item.color));
  infoText->SetText(ColorUtil::SetTextStrColor(
      fmt::format("品质：{0}\n等级：{1}\n星级：{2}", EquipVo::QualityName(item.color), item.level,
                  slot->star),
      item.color));

  std::string body = Green("装备属性\n") + item.GetAttrString(kIndent, 1, item.color);
  // The refine section, heading included, appears only above level 0, so an unrefined slot leaves
  // no empty heading.
  if (refined) body += "\n" + Green("强化属性\n") + slot->GetRefineString(kIndent, 1);
  msg->SetText(body);

  if (starContainer) starContainer->SetActive(false);
  if (starTxt) starTxt->SetActive(false);
  skillContainer->SetActive(item.skill_id > 0);
  if (item.skill_id > 0) {
    // An item without a skill skips this, and the old skill texts stay hidden inside the
    // switched-off container.
    ShowSkillIcon(*skill_icon, item.skill_id);
    SkillName(item.skill_id, item.skill_lv);
  }
  priceText->SetText(Green(fmt::format("出售价格 {0}金币", NumberUtil::Grouped(item.price))));
}

void EquipSubTip::SkillName(int id, int lv) {
  skillName->SetText(fmt::format("[唯一]{0} Lv.{1}", EquipSkillVo::Name(id), lv));
  skillTxt->SetText(EquipSkillVo::Description(id, lv));
}

void EquipSubTip::DataChange(const EquipVo& data) {
  // Compares addresses, not contents: another item with equal stats does not refill the card.
  if (&data == vo.get()) SetData(vo);
}

void EquipSubTip::DelayFlash() {
  if (TipsContainer) {
    FitTip(*TipsContainer, *TipsContent);
    TipsContainer->SetPosition({0, 50});
  }
  // Takes only the height from msg, so the star text stays level with the attributes.
  if (starText) starText->SetPosition({320, msg->Position().y});
}

void EquipTip::BindView(Binder& bind) {
  bind("tip", tip);
  bind.Optional("btnOn", btnOn);
  bind.Optional("btnOff", btnOff);
  bind.Optional("btnChange", btnChange);
  bind.Optional("btnLock", btnLock);
  bind.Optional("btnUnLock", btnUnLock);
  bind.Optional("btnSell", btnSell);
  bind("OnClick_On", &EquipTip::OnClick_On);
  bind("OnClick_Sell", &EquipTip::OnClick_Sell);
}

void EquipTip::Awake() {
  if (btnOff) btnOff->SetActive(false);
}

void EquipTip::Show(std::shared_ptr<EquipVo> item, int mtype) {
  menuType = mtype;
  Ist().SetData(std::move(item));
  Ist().ShowInFront();
}

void EquipTip::SetData(std::shared_ptr<EquipVo> item) {
  vo = std::move(item);
  // With no item the card is not called and keeps its last content.
  if (vo) tip->SetData(vo);
}
