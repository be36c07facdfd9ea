/*
 * Fills a popup with one pet's name, aptitude and figure, and closes it once that pet has been
 * released.
 */
#include "pets/views/new_pet_popup.h"

#include "pets/views/aptitude_text.h"
#include "pets/views/pet_figure.h"
#include "pets/views/release_question.h"

REGISTER_BEHAVIOUR(PetAddView);

void PetAddView::BindView(Binder& bind) {
  bind("figure", figure);
  bind("nameTxt", nameTxt);
  bind("zzTxt", zzTxt);
  bind("OnClick_Sell", &PetAddView::OnClick_Sell);
}

void PetAddView::SetData(std::shared_ptr<PetBagVo> pet) {
  vo = std::move(pet);
  nameTxt->SetText(ColoredName(*vo));
  zzTxt->SetText(ColoredAptitude(*vo));
  figure->SetFigure(vo->body);
}

void PetAddView::OnClick_Sell() {
  // A pet that arrived while the question was open keeps the popup.
  AskToRelease(vo, [popup = Handle(this), asked = vo] {
    // The handle is tested first, as the answer may come after the popup is gone.
    if (popup && popup->vo == asked) popup->CloseView();
  });
}
