/*
 * Redeems gift codes through the settings window and through GiftMould::OpenGift, and checks the
 * answer, the reward and the ids recorded in the save. A typed code is matched by a short hash
 * key, so the tests put their own row under the key of "abc" and vary its fields. Two kinds of
 * input take another path: a "pwd" prefix asks a server for a backup, and the wipe word deletes
 * the save.
 */
#include "activities/gift_codes.h"

#include "config/tables.h"
#include "items/bag.h"
#include "pets/pet_bag.h"
#include "support/activities.h"
#include "support/loopback_server.h"

namespace {

// The first six digits of the MD5 of "abc".
const std::string kKeyOfAbc = "900150";

void TypeCode(Game& game, std::string_view code) {
  game.Press("input");
  // ASSERT_TRUE leaves this helper only, so the calling test goes on after a failure here.
  ASSERT_TRUE(game.Type(code));
  game.Press("GiftView::OnClick");
}

TEST(GiftCodes, AreRedeemedOnceFromTheSettingsInAnyLetterCase) {
  Game game;
  ConfigData::giftDic.Put(kKeyOfAbc, {41, kKeyOfAbc, 70, 0, 1, "", ""});
  StartAtLevel(game, 50);
  EXPECT_EQ(SaveNow()["Gift"].Dump(), R"({"list":null})");
  game.Press("MainTop::OnClick_Setting");
  game.Press("SettingView::OnClick_Gift");
  TypeCode(game, "aBc");
  EXPECT_TRUE(game.Shows("领取成功，获得70钻石"));
  game.Press("Alert::OnClickYes");

  // The code is still in the input field, so this press redeems it a second time.
  game.Press("GiftView::OnClick");
  EXPECT_TRUE(game.Shows("已经领取了"));
  EXPECT_EQ(Gems(), 70);
  EXPECT_EQ(SaveNow()["Gift"].Dump(), R"({"list":[41]})");
}

TEST(GiftCodes, RefusalsComeInOrderAndRecordNothing) {
  const struct {
    const char* code;
    int id, level;
    const char *mdk, *answer;
  } cases[] = {
      {"abc", 9, 50, "x", "已经领取了"},
      {"abd", 8, 1, "", "礼包不存在"},
      {"abc", 8, 50, "x", "等级达到50级才可领取"},
      {"abc", 8, 49, "x", "礼包不存在"},
      {"pwd", 8, 1, "", "礼包不存在"},
  };
  Game game;
  StartAtLevel(game, 49, R"("Gift":{"list":[9]})");
  // The cases fix the order of the checks. Id 9 is refused as already redeemed although level 50
  // is also out of reach; id 8 with the same row fails on the level; at level 49 the "x" in mdk
  // decides, with the same answer as an unknown code.
  for (const auto& c : cases) {
    ConfigData::giftDic.Put(kKeyOfAbc, {c.id, kKeyOfAbc, 70, 0, c.level, c.mdk, ""});
    EXPECT_FALSE(GiftMould::Ist().OpenGift(c.code));
    EXPECT_TRUE(game.Shows(c.answer));
    game.Press("Alert::OnClickYes");
  }
  EXPECT_EQ(GiftMould::Ist().list, std::vector{9});
  EXPECT_EQ(Gems(), 0);
}

TEST(GiftCodes, GrantTheirSpecialRewards) {
  Game game;
  StartAtLevel(game, 1);
  const auto redeem = [](int id, int gems, const char* special) {
    // Redeemed gifts are remembered by id and not by code, so "abc" works again once its row
    // carries a new id.
    ConfigData::giftDic.Put(kKeyOfAbc, {id, kKeyOfAbc, gems, 0, 1, "", special});
    EXPECT_TRUE(GiftMould::Ist().OpenGift("abc"));
  };
  redeem(1, 0, "ww");
  EXPECT_TRUE(game.Shows("领取成功，获得300威望"));
  EXPECT_EQ(GameMould::Ist().credit.Num(), 300);
  redeem(2, 5, "zw15");
  EXPECT_TRUE(game.Shows("领取成功，获得5钻石，获得攻击战纹碎片x15"));
  EXPECT_EQ(GoodsMould::Ist().GetNum(11), 15);
  redeem(3, 0, "pet");
  const PetBagVo& pet = *PetBagMould::Ist().list.at(0);
  EXPECT_EQ(std::pair(pet.body, pet.zz), std::pair(2, 200));
}

TEST(GiftCodes, ATransferKeyAsksForTheBackupAtMostEverySixSeconds) {
  Installation installation;
  LoopbackServer server(installation);
  server.Reply("/load_data.php", R"({"res":0})");
  Game game(installation);
  StartAtLevel(game, 1);
  GiftMould& gifts = GiftMould::Ist();
  EXPECT_TRUE(gifts.OpenGift("PWDAbc"));
  // Moving the stored time back stands in for waiting. Five seconds are too few. The refused try
  // does not restart the pause, so one more second makes the six that are needed.
  gifts.get_time -= 5;
  EXPECT_FALSE(gifts.OpenGift("pwdabc"));
  EXPECT_TRUE(game.Toasted("操作太频繁，请稍后"));
  gifts.get_time -= 1;
  EXPECT_TRUE(gifts.OpenGift("pwdabC"));
  game.Wait(1);
  EXPECT_EQ(server.Count("/load_data.php"), 2U);
  // The prefix is cut off and the rest arrives in lower case.
  EXPECT_EQ(server.Last("/load_data.php")["trankey"], "abc");
}

TEST(GiftCodes, OnlyTheWipeWordOfTheSettingsDeletesTheSave) {
  const struct {
    const char *setting, *typed;
    bool wipes;
  } cases[] = {
      {nullptr, "WipeOut7", true},
      {"Begone", "wipeout7", false},
      {"Begone", "beGONE", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh installation for each case keeps a wiped save from affecting the next one.
    Installation installation;
    if (c.setting) installation.settings["wipe_word"] = c.setting;
    installation.Run([&c](Game& game) {
      StartAtLevel(game, 1);
      GiftContler::Ist().OpenGView();
      TypeCode(game, c.typed);
      EXPECT_EQ(game.Seen().quit, c.wipes);
      // A save written during these seconds would bring the hero back into the file that is read
      // after the run.
      game.Wait(4);
    });
    EXPECT_EQ(installation.Read("crate.json").find("Hero") == std::string::npos, c.wipes);
  }
}

}  // namespace
