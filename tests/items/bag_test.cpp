/*
 * Checks what the bag takes in, pays out, sells and shows. Currencies pass through the same adding
 * call as other goods but land in GameMould's wallet, so the tests look at both places. Most bag
 * contents are compared as saved text, which fixes the order of stacks as well as their amounts.
 */
#include "items/bag.h"

#include "config/tables.h"
#include "items/bag_save.h"
#include "save/wallet.h"
#include "support/equipment.h"
#include "support/event_count.h"
#include "support/play.h"

namespace {

std::string Stored() { return GoodsSve::Fsve().Dump(); }
void LoadBag(std::string_view section) { GoodsSve::Load(Json::Parse(section)); }

TEST(Bag, CurrenciesGoToTheWalletAndEverythingElseStacks) {
  Game game;
  for (int id : {1, 2, 5, 8, 10, 20, 31, 999, 31}) GoodsMould::Ist().Add_Data_GM(id, id + 100);

  const GameMould& wallet = GameMould::Ist();
  EXPECT_EQ(wallet.gem.Num(), 101);
  EXPECT_EQ(wallet.gold.Num(), 102);
  EXPECT_EQ(wallet.stone.Num(), 105);
  EXPECT_EQ(wallet.candy.Num(), 108);
  EXPECT_EQ(wallet.piece.Num(), 110);
  EXPECT_EQ(wallet.dan.Num(), 120);
  EXPECT_EQ(Stored(), R"({"list":[{"i":31,"n":262},{"i":999,"n":1099}]})");
  EXPECT_EQ(GoodsMould::Ist().GetNum(GEM_ID), 101);
  // GetNum answers for gems from the wallet but reports 0 for gold, although the wallet holds 102.
  EXPECT_EQ(GoodsMould::Ist().GetNum(GOLD_ID), 0);
}

TEST(Bag, AListGrantsOnlyItsGoodsAndIsAnnouncedOnce) {
  Game game;
  GoodsMould& bag = GoodsMould::Ist();
  const EventCount changes(GoodsMould::crgEvent_changeList);
  bag.Add_Data_GM(11, 1);
  bag.Add_List_GM(std::vector<MixVo>{});
  EXPECT_EQ(*changes, 0);

  // The entry without a count adds no stack and the piece of equipment stays out of the bag. Only
  // 11 (1 + 2 = 3) and 30 remain, announced once for the whole list.
  std::vector<MixVo> rewards = GoodsMould::Show_Goods({{11, 2}, {12}, {30, 3}});
  rewards.emplace_back(MakeItem(1), std::nullopt, nullptr);
  bag.Add_List_GM(rewards);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(Stored(), R"({"list":[{"i":11,"n":3},{"i":30,"n":3}]})");
}

TEST(Bag, PaysFromTheLastStackThatCoversTheAmountAlone) {
  Game game;
  GoodsMould& bag = GoodsMould::Ist();
  LoadBag(R"({"list":[{"i":31,"n":6},null,{"i":11,"n":2},{"i":31,"n":5}]})");

  // The two stacks hold 11 together, but a payment is not split between stacks, so 7 is refused.
  EXPECT_FALSE(bag.UseGoods(31, 7));
  EXPECT_FALSE(bag.UseGoods(GOLD_ID, 1));
  // Id 0 stands for no cost: the payment succeeds and takes nothing.
  EXPECT_TRUE(bag.UseGoods(0, 99));
  EXPECT_EQ(Stored(), R"({"list":[{"i":11,"n":2},{"i":31,"n":6},{"i":31,"n":5}]})");
  // Both stacks of 31 could pay 5. The later one does, and its emptied entry disappears from the
  // list.
  EXPECT_TRUE(bag.UseGoods(31, 5));
  EXPECT_EQ(Stored(), R"({"list":[{"i":11,"n":2},{"i":31,"n":6}]})");
  EXPECT_TRUE(bag.UseGoods(31, 6) && bag.UseGoods(11, 2));
  EXPECT_EQ(Stored(), R"({"list":null})");
}

TEST(Bag, SellsAtTheRowsPrice) {
  Game game;
  Base_goods row;
  row.price = 7;
  ConfigData::goodsDic.Put(900, row);
  GoodsMould::Ist().Add_Data_GM(900, 5);

  EXPECT_FALSE(GoodsMould::Ist().SellGoods(900, 6));
  EXPECT_TRUE(GoodsMould::Ist().SellGoods(900, 3));
  EXPECT_EQ(GameMould::Ist().gold.Num(), 21);
  EXPECT_EQ(GoodsMould::Ist().GetNum(900), 2);
}

TEST(BagWindow, FollowsTheBagAndExplainsAStack) {
  Game game;
  StartFromSave(game, R"("Goods":{"list":[{"i":999,"n":1},{"i":31,"n":4}]})");
  game.Press("MainWin::OpenSubView(2)");
  game.Press("MainWin::OnClickGoodsView");
  EXPECT_TRUE(game.Shows("数量:4"));
  GoodsMould::Ist().PutData_GM({31, 3});
  EXPECT_TRUE(game.Shows("数量:7"));

  // The save lists 999 first, but the window's first cell is 31, in line with the id order seen in
  // the stored text.
  game.Press("GoodsItem::OnClick");
  EXPECT_TRUE(game.Shows(GoodsMould::GetCrDg(31, true)->des));
  EXPECT_TRUE(game.Shows("获得途径："));
  game.Press("GoodsTip::OnClickUse");
  game.Press("GoodsItem::OnClick", 1);
  EXPECT_FALSE(game.Shows("获得途径："));
}

}  // namespace
