/*
 * Fills the cards of the opponents on offer and the texts around them, and turns clicks into
 * fights. The list pulls its content from the duel and medal models when it is enabled, and fills
 * itself again when either reports a change, while a timer keeps the countdown current. A click on
 * a card asks the duel model for the fight first and then raises an event shared by all cards, on
 * which the list closes itself.
 */
#include "pk/views/duel_window.h"

#include <fmt/core.h>

#include "core/messages.h"
#include "core/shell_requests.h"
#include "core/timers.h"
#include "hero/hero.h"
#include "hero/views/hero_cells.h"
#include "hero/views/hero_figure.h"
#include "net/server.h"
#include "pets/pet.h"
#include "pets/views/pet_figure.h"
#include "pk/duels.h"
#include "pk/medal.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(VsPlayer);
REGISTER_BEHAVIOUR(VsList);

void VsPlayer::BindView(Binder& bind) {
  bind("nameTxt", nameTxt);
  bind("infoTxt", infoTxt);
  bind("figure", figure);
  bind("hero", hero);
  bind("OnClick", &VsPlayer::OnClick);
  bind("OnClickView", &VsPlayer::OnClickView);
}

void VsPlayer::SetData(Opponent player) {
  vo = std::move(player);
  // Hiding comes before the early return, so an empty opponent only hides the card and leaves its
  // old texts in place. VsList::Fill() reads the hidden state back to decide whether the vacancy
  // shows.
  SetHide(!vo);
  if (!vo) return;
  nameTxt->SetText(fmt::format("{0}  {1}级", vo->ShownName(), vo->hero->level));
  infoTxt->SetText(fmt::format("威望：{0}", PkMould::LvCre(vo->hero->level)));
  figure->SetFigure(vo->pet->body);
  hero->SetFigure(vo->hero->body);
}

void VsPlayer::OnClick() {
  PkMould::Ist().Pk(vo);
  crgEvent_onclick.Invoke();
}

void VsPlayer::OnClickView() {
  if (vo) ShellRequests::openOtherView(vo);
}

void VsList::BindView(Binder& bind) {
  bind("timeTxt", timeTxt);
  bind("msgTxt", msgTxt);
  bind("item0", item0);
  bind("item1", item1);
  bind("item2", item2);
  bind("vacancies", vacancies_);
  bind("tipPic", tipPic);
  bind("medal", medal);
  bind("OnClickHelp", &VsList::OnClickHelp);
  bind("OnClickFlash", &VsList::OnClickFlash);
}

void VsList::OnEnable() {
  Fill();
  WhileShown(VsPlayer::crgEvent_onclick, &VsList::MakeWayForFight);
  WhileShown(PkMould::crgEvent_DataChange, &VsList::Fill);
  WhileShown(MedalMould::crgEvent_DataChange, &VsList::Fill);
  WhileShown(TimerModel::Timer(1000).Event_Time, &VsList::Tick);
  // Called once by hand, so that the countdown does not have to wait for the timer's next event.
  Tick();
  medal->SetData(MedalMould::Ist().data);
}

void VsList::Fill() {
  const std::array cards = {item0, item1, item2};
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetData(PkMould::Slots()[i].player);
    // at() throws if the layout binds fewer vacancies than there are cards.
    vacancies_.at(i)->SetActive(cards[i]->IsHide());
  }
  // With the switch at zero or below, this notice replaces the counts, though the cards above are
  // filled all the same.
  if (Server::pk <= 0) return msgTxt->SetText("功能未开启");
  // The arguments are picked by index, not by order: {4}, the credit, is printed first, then
  // {2}/{3} and last {0}/{1}.
  msgTxt->SetText(fmt::format("我的威望：{4}\n今日奖励次数：{2}/{3}\n双倍奖励次数：{0}/{1}",
                              PkMould::doubl_cre, PkMould::PK_DB_NUM, PkMould::today_cre,
                              PkMould::PK_NUM, GameMould::Ist().credit.Num()));
}

void VsList::Tick() {
  const int64_t wait = SafeSub(PkMould::next_cd, TimerModel::NowTime());
  timeTxt->SetText(wait > 0 && Server::pk > 0
                       ? fmt::format("距离下次刷新时间：{0}", TimerModel::TimeShow(wait))
                       : "");
  if (PkMould::flash_player > 0) PkMould::FlashData_PM();
}

void VsList::OnClickHelp() {
  MessageModel::HelpTips(
      "1.每20分刷新一次对手\n2.点击荣誉勋章，可以消耗威望提升勋章等级\n"
      "3.挑战的对手等级越高，可获得威望越多\n4.挑战失败只获得一半威望",
      *tipPic, 22, 4, HelpTipDir::DR);
}

void VsList::MakeWayForFight() {
  ShellRequests::closeEquipView();
  CloseView();
}
