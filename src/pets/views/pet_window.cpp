/*
 * Shows the fighting pet and passes the two presses on to its model. Drawing is split in two:
 * Redraw follows the pet and bag events, RedrawCounters follows the wallet event. The presses
 * redraw nothing themselves, so the page changes when one of these events arrives.
 */
#include "pets/views/pet_window.h"

#include <fmt/core.h>

#include "core/number_text.h"
#include "core/sound.h"
#include "core/views/progress.h"
#include "hero/hero.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pets/views/aptitude_text.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(PetView);

namespace {

constexpr int kStarsPerRank = 10;

std::string RankedName(const PetVo& pet) {
  if (pet.star <= kStarsPerRank) return pet.zzvo->name;
  // Ranks start at 2 with star 11: (11 - 1) / 10 + 1 = 2. Star 20 still gives 2, and 21 gives 3.
  const int rank = (pet.star - 1) / kStarsPerRank + 1;
  return fmt::format("{1}阶 · {0}", pet.zzvo->name, NumberUtil::CnNumber(rank));
}

// The relics count as the pet's own here.
std::string StatText(const PetVo& pet) {
  // A copy, so that adding the relics leaves the pet's own stats alone.
  BasePro total = pet;
  total.AddValue(HeroMould::Ist().data->godPro);
  return ColoredAptitude(*pet.zzvo) + "\n\n" + fmt::format("生命：{0}\n", total.mhp) +
         fmt::format("攻击：{0}\n", total.atk) + fmt::format("防御：{0}\n", total.def) +
         fmt::format("速度：{0}\n", total.spe);
}

}  // namespace

void PetView::BindView(Binder& bind) {
  bind("txt1", txt1);
  bind("txt2", txt2);
  bind("nameTxt", nameTxt);
  bind("goodsNumTxt", goodsNumTxt);
  bind("danNumTxt", danNumTxt);
  bind("lvTxt", lvTxt);
  bind("specialTxt", specialTxt);
  bind("starObj", starObj);
  bind("exp", exp);
  bind("OnClick", &PetView::OnClick);
  bind("OnClickStar", &PetView::OnClickStar);
}

void PetView::OnEnable() {
  WhileShown(PetMould::crgEvent_DataChange, &PetView::Redraw);
  WhileShown(PetBagMould::crgEvent_DataChange, &PetView::Redraw);
  WhileShown(GameMould::crgEvent_update, &PetView::RedrawCounters);
  Redraw();
  RedrawCounters();
}

void PetView::Redraw() {
  const PetVo& pet = *PetMould::Ist().pet;
  // Stars within the rank: 23 fills 3 of 10. A finished rank such as 20 leaves 0, which is drawn
  // as a full row.
  const int lit = pet.star % kStarsPerRank;
  starObj->SetFillAmount(static_cast<float>(lit == 0 ? kStarsPerRank : lit) / kStarsPerRank);
  exp->SetCount(pet.exp, pet.exp_lim);
  lvTxt->SetText(fmt::format("{0}级", pet.level));
  nameTxt->SetText(RankedName(pet));
  txt1->SetText(StatText(pet));
  specialTxt->SetText(PetBagMould::GetSpecialStr(*pet.zzvo));
}

void PetView::RedrawCounters() {
  const GameMould& wallet = GameMould::Ist();
  goodsNumTxt->SetText(fmt::format("灵䓍：{0}", wallet.candy.Num()));
  danNumTxt->SetText(
      fmt::format("进阶丹：{0}/{1}", wallet.dan.Num(), PetMould::Ist().pet->basic_star->exp));
}

// The sound answers the press itself; the model's result is not consulted.
void PetView::OnClick() {
  PetMould::Ist().Up_Level_PM();
  SoundBase::PlaySound(SoundBase::upLevel);
}

void PetView::OnClickStar() {
  PetMould::Ist().Up_Star();
  SoundBase::PlaySound(SoundBase::upLevel);
}
