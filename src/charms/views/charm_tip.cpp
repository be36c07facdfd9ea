/*
 * Composes the picture, title and text of a charm's tip, then sizes the frame to fit. Describe
 * puts the attributes first, then the break-down yield or the level cost, then the caller's
 * footnote. Sizing is put off briefly through FitFrameSoon.
 */
#include "charms/views/charm_tip.h"

#include <fmt/core.h>

#include "core/number_text.h"
#include "core/views/tip_size.h"
#include "items/bag.h"

namespace {

// Seconds. By then the tip has chosen its buttons, which count towards its height.
constexpr float kFitDelay = 0.005F;
constexpr float kHeaderAndMargins = 180;

std::string Green(std::string_view text) {
  return ColorUtil::SetTextStrColor(text, COLOR_TYPE::green);
}

}  // namespace

void CharmDescription::BindView(Binder& bind) {
  bind("colorBg", colorBg);
  bind("pic", pic);
  bind("nameText", nameText);
  bind("msg", msg);
  bind.Optional("starContainer", starContainer);
  bind("TipsContent", TipsContent);
}

void CharmDescription::Describe(const Charm& charm, const std::string& attributes,
                                const std::string& footnote) {
  style_.art.Draw(charm, *colorBg, *pic);
  std::string name = charm.FullName();
  // Level 1 is the starting point, so only gained levels are shown: with the mark " +", level 5
  // reads +4.
  if (charm.level > 1) name += style_.levelMark + std::to_string(charm.level - 1);
  nameText->SetText(ColorUtil::SetTextStrColor(name, charm.Color()));
  if (starContainer) starContainer->SetActive(false);

  std::string body = Green("增加属性\n") + attributes;
  // A charm is either in the bag or worn, so at most one of these two parts appears.
  if (charm.InBag()) body += BreakDownText(charm);
  if (charm.IsWorn()) body += LevelCostText(charm);
  msg->SetText(body + footnote);
}

std::string CharmDescription::BreakDownText(const Charm& charm) const {
  const std::optional<int> yield = charm.BreakValue();
  // No value means the charm cannot be broken down, which differs from a yield of 0.
  if (!yield) return "\n\n无法分解";
  const std::string line = fmt::format(fmt::runtime(style_.yieldText), NumberUtil::Grouped(*yield));
  return "\n" + Green("\n\n分解可获得:") + ColorUtil::SetTextStrColor(line, COLOR_TYPE::white);
}

std::string CharmDescription::LevelCostText(const Charm& charm) const {
  // The format comes from the style at run time, so the compiler cannot check it against its
  // argument.
  const auto amount = fmt::runtime(style_.amountText);
  return "\n" + Green("\n升级需要:") + fmt::format(amount, NumberUtil::Grouped(charm.lim_exp)) +
         Green("\n当前拥有:") + fmt::format(amount, GoodsMould::Ist().GetNum(style_.goodsId));
}

void CharmDescription::FitFrameSoon() {
  // Dropping the pending call first leaves a single resize when the charm changes again within the
  // delay.
  CancelDelayedCalls();
  CallAfter(kFitDelay, [this] { DelayFlash(); });
}

void CharmDescription::DelayFlash() {
  // The container is the parent node, which is not known before Awake.
  if (!TipsContainer) return;
  FitTip(*TipsContainer, *TipsContent, style_.width, kHeaderAndMargins);
  TipsContainer->SetPosition({0, 50});
}
