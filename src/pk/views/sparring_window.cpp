/*
 * Lists cards that are all filled from MySelf(), and starts a battle against the one that is
 * clicked. The battle is started first; then an event shared by the cards makes the list close
 * itself.
 */
#include "pk/views/sparring_window.h"

#include "core/shell_requests.h"
#include "hero/views/hero_cells.h"
#include "pk/duels.h"
#include "stage/stage_ladder.h"

REGISTER_BEHAVIOUR(PlayerItem);
REGISTER_BEHAVIOUR(PlayerList);

void PlayerItem::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("equips", equips);
  bind("OnClick", &PlayerItem::OnClick);
}

void PlayerItem::SetData(Opponent player) {
  // The opponent must not be none, since it is read at once.
  vo = std::move(player);
  nameTxt->SetText(vo->ShownName());
  for (HeroEquip* cell : equips) {
    cell->SetData(vo->GetEquipUsed(cell->type));
    cell->Event_OnClick.AddOnce(this, &PlayerItem::OnClickEquip);
  }
}

void PlayerItem::OnClick() {
  MonMould::Ist().PlayerBattle(*vo, MON_TYPE::player);
  crgEvent_onclick.Invoke();
}

void PlayerList::OnEnable() {
  // Without this, cards would pile up each time the window is enabled.
  cellList.Clear();
  for (int i = 0; i < PkMould::MAX_NUM; ++i)
    cellList.CreateItem(*layout).SetData(PkMould::MySelf());
  WhileShown(PlayerItem::crgEvent_onclick, &PlayerList::OnStartPK);
}

void PlayerList::OnStartPK() {
  ShellRequests::closeEquipView();
  CloseView();
}
