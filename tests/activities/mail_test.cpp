/*
 * Follows a mail from the server's answer to the claimed reward, with a loopback server in place
 * of the real one. The fixture sets the answer first, starts a hero of level 5 and waits until the
 * mail has been fetched. A claim then sends the mail's id, and rewards are paid when the reply
 * names that id with a result of 1. Timing matters throughout: the button stays disabled for three
 * seconds, and each short wait leaves room for a reply.
 */
#include "activities/mail.h"

#include "items/bag.h"
#include "pets/pet_bag.h"
#include "support/activities.h"
#include "support/loopback_server.h"

namespace {

const std::string kFetch = "/mail/mail.php";
const std::string kClaim = "/mail/mail_recv.php";
// The goods triple starts with id and number, the pet triple with body and zz. The "{0}" checks
// that the content is shown as it came and not used as a format string.
const std::string kGiftMail =
    R"({"id":12,"title":"开服贺礼","content":"少侠请笑纳 {0}","time":1798250400,"gem":50,)"
    R"("gold":0,"cred":9,"goods":[11,100,0],"pets":[3,150,0]})";

class Mail : public testing::Test {
 protected:
  void Receive(const std::string& mail) {
    server.Reply(kFetch, mail);
    StartAtLevel(game, 5);
    game.Wait(6);
    // Later fetches find no mail, so the one received is not delivered again after its claim.
    server.Reply(kFetch, "none");
  }

  void OpenAndClaim(const std::string& answer) {
    server.Reply(kClaim, answer);
    game.Press("MainWin::OnClickMail");
    game.Wait(3.1);
    game.Press("MailView::OnClick");
    game.Wait(0.2);
  }

  // Members are built in this order and destroyed in reverse, so the server exists before the game
  // starts and outlives it.
  Installation installation;
  LoopbackServer server{installation};
  Game game{installation};
};

TEST_F(Mail, IsFetchedShownClaimedAndSavedAtOnce) {
  Receive(kGiftMail);
  game.Press("MainWin::OnClickMail");
  EXPECT_TRUE(game.Shows("开服贺礼"));
  EXPECT_TRUE(game.Shows("少侠请笑纳 {0}"));
  EXPECT_TRUE(game.Shows("2026/12/26 10:00:00"));
  for (const char* label : {"稍等(2)", "稍等(1)", "领取并删除"}) {
    EXPECT_FALSE(ControlOf("MailView::OnClick").enabled);
    game.Wait(1);
    EXPECT_TRUE(game.Shows(label));
  }

  server.Reply(kClaim, R"({"res":1,"id":12})");
  game.Press("MailView::OnClick");
  game.Wait(0.2);
  const ReceivedRequest claim = server.Last(kClaim);
  EXPECT_EQ(claim.Names(), "uskey lskey data ts mkey aid");
  EXPECT_EQ(claim["data"], "12");
  EXPECT_TRUE(game.Toasted("领取成功"));
  // The file is read without a SaveNow before it, so the claim itself must have written it.
  EXPECT_EQ(WrittenSave()["Player"]["gem"].AsInt(), 50);
  EXPECT_EQ(GameMould::mail_gem, 50);
  // The mail carries "cred":9, but that field pays nothing.
  EXPECT_EQ(GameMould::Ist().credit.Num(), 0);
  EXPECT_EQ(GoodsMould::Ist().GetNum(11), 100);
  const PetBagVo& pet = *PetBagMould::Ist().list.at(0);
  EXPECT_EQ(std::pair(pet.body, pet.zz), std::pair(3, 150));
  EXPECT_FALSE(game.CanPress("MainWin::OnClickMail"));
  EXPECT_EQ(server.Count(kFetch), 2U) << "The next mail is asked for.";
}

TEST_F(Mail, StaysUntilTheServerAcceptsThisVeryClaim) {
  Receive(kGiftMail);
  // A result of 0, or a success for mail 13 while 12 is open, must not pay. The mail button can
  // still be pressed afterwards, so the next answer is tried on the same mail.
  for (const char* answer : {"", R"({"res":0,"id":12})", R"({"res":1,"id":13})"}) {
    SCOPED_TRACE(answer);
    OpenAndClaim(answer);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(game.CanPress("MainWin::OnClickMail"));
  }
}

TEST_F(Mail, WithoutRewardsIsOnlyDeletedAndReported) {
  Receive(R"({"id":4,"title":"维护通知"})");
  OpenAndClaim(R"({"res":1,"id":4})");
  EXPECT_FALSE(MailMould::Ist().mail);
  EXPECT_FALSE(game.Toasted("领取成功"));
  EXPECT_EQ(server.Last("/logger.php")["t"], "3");
  EXPECT_EQ(server.Last("/logger.php")["v"], "4");
}

TEST_F(Mail, ThatArrivesUnderTheOpenWindowIsShownBeforeItCanBeDeleted) {
  Receive(R"({"id":4,"title":"维护通知"})");
  game.Press("MainWin::OnClickMail");
  game.Wait(4);
  EXPECT_EQ(ControlOf("MailView::OnClick").label, "删除");

  server.Reply(kFetch, kGiftMail);
  MailContler::FlashMail();
  game.Wait(0.2);
  EXPECT_TRUE(game.Shows("开服贺礼"));
  // The new mail starts the pause again; otherwise a tap meant for the old notice could remove a
  // mail nobody has read.
  EXPECT_FALSE(ControlOf("MailView::OnClick").enabled);
}

TEST_F(Mail, IsAskedForAfterSixSecondsAndThenEveryTenMinutes) {
  StartAtLevel(game, 5);
  game.Wait(4);
  EXPECT_EQ(server.Count(kFetch), 0U);
  game.Wait(2);
  EXPECT_EQ(server.Count(kFetch), 1U);
  game.Wait(600);
  EXPECT_EQ(server.Count(kFetch), 2U);
}

TEST_F(Mail, IsNotAskedForByAHeroBelowLevelFive) {
  StartAtLevel(game, 4);
  game.Wait(10);
  EXPECT_EQ(server.Count(kFetch), 0U);
}

TEST_F(Mail, ListsGemsGoldGoodsAndPetsInWholeTriples) {
  const struct {
    const char* fields;
    std::vector<int> ids;
  } cases[] = {
      {R"("pets":[4,90,0],"goods":[12,1,0,11,2,0],"gold":3,"gem":1)", {1, 2, 12, 11, 4}},
      {R"("gem":-5,"gold":0,"exp":7)", {}},
      {R"("goods":[11,100],"pets":[4])", {}},
      {R"("goods":[11,100,0,12,5],"pets":[4,90,0,3])", {11, 4}},
  };
  // Below level 5 the timer asks for no mail, so the explicit FlashMail calls are the sole
  // fetches.
  StartAtLevel(game, 4);
  for (const auto& c : cases) {
    // Doubled braces are literal ones in a format string, so this wraps the fields into a JSON
    // object.
    server.Reply(kFetch, fmt::format("{{{0}}}", c.fields));
    MailContler::FlashMail();
    game.Wait(0.2);
    std::vector<int> ids;
    // Gems are listed as id 1 and gold as id 2, ahead of goods and pets, whatever the order of the
    // fields. Amounts of zero or less are dropped, and so is an unfinished triple: of
    // [11,100,0,12,5] just 11 remains.
    for (const MixVo& reward : MailMould::Ist().MailGoods_EM()) ids.push_back(reward.Id());
    EXPECT_EQ(ids, c.ids) << c.fields;
  }
}

}  // namespace
