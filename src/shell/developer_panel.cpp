/*
 * Hands out test amounts of currencies and goods, and shows how far two clocks differ. BindView
 * ties the buttons to the handlers by name, and the handlers go through the same wallet and bag
 * singletons as the game, so what they add is treated like any other gain. The controller's own
 * functions each make a single call into another module.
 */
#include "shell/developer_panel.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "core/event_log.h"
#include "core/timers.h"
#include "dungeons/dungeons.h"
#include "forge/making.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(TestView);

void TestView::BindView(Binder& bind) {
  bind("tsTxt", tsTxt);
  bind("OnTest2", &TestView::OnTest2);
  bind("OnTest3", &TestView::OnTest3);
  bind("OnTest4", &TestView::OnTest4);
  bind("OnClickFigure", &TestView::OnClickFigure);
}

void TestView::OnEnable() {
  // Worked out when the view is enabled, so it does not follow the clocks while the view stays
  // open.
  tsTxt->SetText(fmt::format("时间差{0}", SafeSub(TimerModel::LocalTime(), TimerModel::NowTime())));
}

void TestView::OnTest2() {
  GameMould& wallet = GameMould::Ist();
  // Each of the three calls raises the wallet's update event; gold and iron stop at their caps.
  wallet.AddGem(5000);
  wallet.Add_Gold(50'000);
  wallet.Add_Stone(50'000);
  Alog::Log("秘籍加钻石金币经验", Alog::kLocalLog);
}

void TestView::OnTest3() {
  GoodsMould& bag = GoodsMould::Ist();
  // The second argument grows with the id: 31 gets 310 and 40 gets 400. The next loop passes the
  // id itself, and the last one passes 50,100 for 501.
  for (int id = 31; id <= 40; ++id) bag.Add_Data_GM(id, id * 10);
  for (int id = 51; id <= 54; ++id) bag.Add_Data_GM(id, id);
  for (int id = 501; id <= 511; ++id) bag.Add_Data_GM(id, id * 100);
}

void TestView::OnTest4() {
  constexpr std::array<std::pair<int, int>, 5> kIdRanges = {
      {{601, 603}, {611, 613}, {621, 624}, {631, 635}, {641, 645}}};
  GoodsMould& bag = GoodsMould::Ist();
  bag.Add_Data_GM(600, 2000);
  // Both ends of a range count, so {601, 603} covers three ids and the five ranges cover 20.
  for (const auto& [first, last] : kIdRanges) {
    for (int id = first; id <= last; ++id) bag.Add_Data_GM(id, 100);
  }
}

void TestView::OnClickFigure(int type) { HeroMould::Ist().ChangeFigure(type); }

void _TestContler::AddEquip() { MakeMould::Ist().Add_Equip(); }

// Adds iron to the wallet, not a crate.
void _TestContler::AddCrate() { GameMould::Ist().Add_Stone(1000); }

void _TestContler::AddRingGoods() { ZWBossMould::Get_Reward_ZW(); }
