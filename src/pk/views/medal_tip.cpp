/*
 * Shows one medal with its tier, bonuses and prestige cost, and lets the player raise it. Show()
 * fills the cached window before bringing it to the front. A click raises the medal through the
 * model and then runs SetData() again with the same object, so that the texts follow its new
 * state.
 */
#include "pk/views/medal_tip.h"

#include <fmt/core.h>

#include "core/colors.h"
#include "core/sound.h"
#include "core/views/tip_size.h"
#include "pk/medal.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(PkMedalTip);

void PkMedalTip::BindView(Binder& bind) {
  bind("name", name_);
  bind("level", level_);
  bind("icon", icon_);
  bind("attributes", attributes_);
  bind("prestige", prestige_);
  bind("levelUp", levelUp_);
  bind("container", container_);
  bind("content", content_);
  bind("OnClickLv", &PkMedalTip::OnClickLv);
}

void PkMedalTip::Show(std::shared_ptr<MedalVo> medal) {
  if (!medal) return;
  Ist().SetData(std::move(medal));
  Ist().ShowInFront();
}

void PkMedalTip::SetData(std::shared_ptr<MedalVo> medal) {
  vo = std::move(medal);
  const int tier = MedalVo::IconType(vo->level);
  level_->SetText(fmt::format("Lv.{0}", vo->level));
  name_->SetText(ColorUtil::SetTextStrColor("荣誉勋章", tier + 1));
  icon_->SetSprite(fmt::format("PkMedal/{0}", tier));
  attributes_->SetText("属性加成：\n" + vo->GetAttrString());
  // Put off by 5 ms, so that the box is fitted after the prestige line and the button below are
  // set too.
  CallAfter(0.005F, [this] { Fit(); });

  const int held = GameMould::Ist().credit.Num();
  // Holding exactly the needed amount is enough: with a lim_exp of 100, 99 shows red and 100
  // green.
  const COLOR_TYPE color = held < vo->lim_exp ? COLOR_TYPE::red : COLOR_TYPE::green;
  prestige_->SetText(fmt::format(
      "威望: {0}/{1}", ColorUtil::SetTextStrColor(std::to_string(held), color), vo->lim_exp));
  prestige_->SetActive(!vo->other);
  levelUp_->SetEnabled(vo->CheckUpLevel());
  levelUp_->SetActive(!vo->other);
}

void PkMedalTip::Fit() {
  FitTip(*container_, *content_, container_->Size().x, 360);
  container_->SetPosition({0, 50});
}

void PkMedalTip::OnClickLv() {
  if (!vo) return;
  MedalMould::Ist().UpLevel(*vo);
  SoundBase::PlaySound(SoundBase::stren);
  SetData(vo);
}
