/*
 * Checks that the daily gifts pay once a day and move on only after a claim. The short tests set
 * the fields directly or start from a prepared save; the long one plays eight days on one
 * Installation, whose files carry over from each Game to the next. Days are counted from
 * kFirstMidnight, and time passes through Wait, Away or the clock in the setup. The helpers press
 * the controls as a player would, and close the gift windows they open so that the next helper
 * finds the main window.
 */
#include <climits>

#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/sign_in.h"
#include "activities/welfare_crates.h"
#include "config/tables.h"
#include "core/colors.h"
#include "equipment/worn_equipment.h"
#include "items/bag.h"
#include "pets/pet_bag.h"
#include "relics/relic.h"
#include "support/activities.h"

namespace {

int64_t Crystals() { return GameMould::Ist().piece.Num(); }

void OpenSignIn(Game& game) {
  game.Press("MainWin::OpenSubView(4)");
  game.Press("MainWin::OnClickSignView");
}

// Leaves the gift at `day`, as last seen `daysAgo`.
template <class Gift>
void Leave(int day, int reward, int daysAgo) {
  // Both gift classes keep the same three static fields, so one template serves them.
  Gift::day = day;
  Gift::reward = reward;
  Gift::ts = kFirstMidnight - daysAgo * kSecondsPerDay;
}

TEST(DailyGifts, MoveOneStepAndOnlyAfterAClaim) {
  // `day` counts from 0. After a claim on day 5 the sign-in returns to 0 while the seven-day gift
  // goes on to 6. A week away still moves one step, from 2 to 3. At INT_MAX the seven-day gift
  // must stay put instead of overflowing.
  const struct {
    const char* name;
    int day, reward, daysAgo;
    int signInDay, sevenDay, rewardAfter;
  } cases[] = {
      {"claimed today", 2, 1, 0, 2, 2, 1},
      {"claimed yesterday", 2, 1, 1, 3, 3, 0},
      {"missed yesterday", 2, 0, 1, 2, 2, 0},
      {"a week away", 2, 1, 7, 3, 3, 0},
      {"only the sign-in goes round", 5, 1, 1, 0, 6, 0},
      {"a day beyond all reason", INT_MAX, 1, 1, 0, INT_MAX, 0},
  };
  Game game;
  StartAtLevel(game, 15);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Leave<SignModl>(c.day, c.reward, c.daysAgo);
    Leave<SevenDayGiftMould>(c.day, c.reward, c.daysAgo);
    // The running game has to notice the new day by itself; nothing here calls the change
    // directly.
    game.Wait(1.1);
    EXPECT_EQ(SignModl::day, c.signInDay);
    EXPECT_EQ(SevenDayGiftMould::day, c.sevenDay);
    EXPECT_EQ(SignModl::reward, c.rewardAfter);
    EXPECT_EQ(SevenDayGiftMould::reward, c.rewardAfter);
  }
}

TEST(DailyGifts, StillPayOnceADayAfter2038) {
  Installation installation;
  // Above 2'147'483'647, the largest signed 32-bit number, so a time cut to 32 bits anywhere on
  // the way would show up.
  installation.setup.clock = 2'200'000'000;
  Game game(installation);
  StartAtLevel(game, 15);
  EXPECT_TRUE(SignModl::CheckIn());
  game.Wait(3);
  // Some seconds later it is still the same day, so the second claim must fail.
  EXPECT_FALSE(SignModl::CheckIn());
}

TEST(SignIn, TheThirdDayPaysTheGemsThatItShows) {
  Game game;
  // Day 2 is the third day on screen. Its gift is unclaimed, so the old `ts` does not move it on.
  StartAtLevel(game, 1, R"("Sign":{"day":2,"reward":0,"ts":0})");
  OpenSignIn(game);
  EXPECT_TRUE(game.Shows("80"));
  EXPECT_TRUE(game.Shows(ColorUtil::SetTextStrColor("第3天", COLOR_TYPE::green)));
  EXPECT_TRUE(game.Shows(ColorUtil::SetTextStrColor("第4天", COLOR_TYPE::white)));

  game.Press("SignView::OnClick");
  EXPECT_EQ(Gems(), 80);
  EXPECT_TRUE(game.Toasted("签到成功!"));
  EXPECT_FALSE(ControlOf("SignView::OnClick").enabled);
  // A claim sets `reward` and `ts` but leaves `day` at 2; the step to 3 waits for the next day.
  EXPECT_EQ(SaveNow()["Sign"].Dump(), R"({"day":2,"reward":1,"ts":1798214400})");

  game.Away(kSecondsPerDay);
  Settle(game);
  EXPECT_TRUE(ControlOf("SignView::OnClick").enabled);
}

TEST(SevenDayGift, AClaimAfterTheLastDayIsRefused) {
  Game game;
  // Day 6 is the last gift and is claimed already, so the next day leads to 7, where there is
  // nothing left to pay.
  StartAtLevel(game, 15, R"("SevenDay":{"day":6,"reward":1,"ts":1798214400})");
  game.Press("MainWin::OnClickSeveDayGiftView");
  game.Away(kSecondsPerDay);
  Settle(game);

  ASSERT_EQ(SevenDayGiftMould::day, 7);
  EXPECT_FALSE(ControlOf("SevenDayGiftView::OnClick").enabled);
  // Called directly as well, because the disabled button alone would not prove that the claim
  // itself refuses.
  EXPECT_FALSE(SevenDayGiftMould::CheckIn());
  EXPECT_FALSE(game.Toasted("领取成功!"));
  EXPECT_EQ(SevenDayGiftMould::reward, 0);
}

struct Paid {
  int gems = 0;
  int64_t crystals = 0;
  bool operator==(const Paid&) const = default;
};

// What pressing the control twice pays.
Paid PressTwice(Game& game, std::string_view handler) {
  // The second press is only tried, since the first may have disabled the control. Comparing the
  // totals afterwards shows a double payment.
  const Paid before{Gems(), Crystals()};
  game.Press(handler);
  game.TryPress(handler);
  return {Gems() - before.gems, Crystals() - before.crystals};
}

void ClaimSignIn(Game& game, int day) {
  constexpr Paid kGifts[] = {{50, 0}, {0, 100}, {80, 0}, {0, 200}, {100, 0}, {0, 300}};
  OpenSignIn(game);
  // The sign-in repeats after six days, so day 6 pays 50 gems again and day 7 pays 100 crystals.
  EXPECT_EQ(PressTwice(game, "SignView::OnClick"), kGifts[day % 6]);
  game.Press("SignView::CloseView");
}

void ClaimSevenDayGift(Game& game, int day) {
  // The empty entries are days that pay neither gems nor crystals; ExpectOneOfEachSevenDayGift
  // checks those gifts at the end.
  constexpr Paid kGifts[] = {{100, 0}, {}, {}, {}, {}, {0, 1000}, {}};
  game.Press("MainWin::OnClickSeveDayGiftView");
  EXPECT_EQ(PressTwice(game, "SevenDayGiftView::OnClick"), kGifts[day]);
  // The gifts of days 1 and 6 bring up a window of their own, which is dealt with before the gift
  // window is closed.
  if (day == 1) game.Press("PetAddView::CloseView");
  if (day == 6) game.Press("EquipContrast::OnClickUse");
  game.Press("SevenDayGiftView::CloseView");
}

void ClaimFirstOnlineGift(Game& game) {
  const Base_onlineGift& first = **ConfigData::onlineGiftDic.begin();
  // The first online gift needs its own length of play before it can be claimed.
  game.Wait(first.time);
  game.Press("MainWin::OnClickOnlineGiftView");
  const int before = Gems();
  game.Press("OnlineGiftItem::OnClick");
  EXPECT_EQ(Gems() - before, first.gem);
  game.Press("OnlineGiftView::CloseView");
}

void ClaimEverything(Game& game, int day) {
  ClaimSignIn(game, day);
  if (day < 7) {
    ClaimSevenDayGift(game, day);
  } else {
    // After the seventh gift the main window must no longer offer this button.
    EXPECT_FALSE(game.CanPress("MainWin::OnClickSeveDayGiftView"));
  }
  ClaimFirstOnlineGift(game);
  game.Press("MainWin::OpenSubView(1)");
  game.Press("MainWin::OnClickGemCrate");
  EXPECT_EQ(PressTwice(game, "GemCrate::OnClick").gems, 100);
}

void WatchMidnightPass(Game& game, int day) {
  const auto firstOnlineGift = [] { return OnlineGiftMould::Ist().list.at(0)->state; };
  const int64_t midnight = kFirstMidnight + (day + 1) * kSecondsPerDay;
  // Measured from the current time, because starting the game has used up some of the last half
  // minute. It stops 2 seconds before midnight, and the next wait ends about 2 seconds after it.
  game.Wait(static_cast<double>(midnight - TimerModel::NowTime() - 2));
  EXPECT_FALSE(SignModl::CanClaim());
  EXPECT_FALSE(SevenDayGiftMould::CanClaim());
  EXPECT_EQ(firstOnlineGift(), OnlineGiftVo::State::kClaimed);
  // The afternoon's claim left 4, and midnight brings it back to 5.
  EXPECT_EQ(GemCrateMould::gem_ts, 4);

  game.Wait(4);
  EXPECT_TRUE(SignModl::CanClaim());
  // Day 6 has no successor, so after that midnight only the sign-in can be claimed again.
  EXPECT_EQ(SevenDayGiftMould::CanClaim(), day < 6);
  EXPECT_EQ(firstOnlineGift(), OnlineGiftVo::State::kLocked);
  EXPECT_EQ(GemCrateMould::gem_ts, 5);
}

void ExpectOneOfEachSevenDayGift() {
  // Exactly one pet and one relic: a gift paid again after a restart would make it two.
  const PetList& pets = PetBagMould::Ist().list;
  ASSERT_EQ(pets.size(), 1U);
  EXPECT_EQ(std::pair(pets[0]->body, pets[0]->zz), std::pair(4, 200));
  const auto& relics = PetEquipMould::Ist().list;
  ASSERT_EQ(relics.size(), 1U);
  EXPECT_EQ(std::tuple(relics[0]->type, relics[0]->qua, relics[0]->level), std::tuple(1, 5, 1));
  EXPECT_EQ(GameMould::Ist().dan.Num(), 1000);
  EXPECT_EQ(GoodsMould::Ist().GetNum(31), 1000);
  EXPECT_EQ(GoodsMould::Ist().GetNum(40) + GoodsMould::Ist().GetNum(41), 0);
  EXPECT_EQ(EquipMould::Ist().list.size(), 1U);
}

// Each day has two sittings: the afternoon's claims, and the last half minute before midnight. On
// every other day the game is closed before midnight comes.
TEST(DailyGifts, EightDaysWithRestartsPayEverythingOnce) {
  Installation installation;
  const auto sit = [&installation](int64_t clock, const std::function<void(Game&)>& play) {
    installation.setup.clock = clock;
    installation.Run([&](Game& game) {
      // The first sitting finds no save and starts a new game; the later ones continue from the
      // files.
      if (installation.Read("crate.json").empty()) {
        StartAtLevel(game, 15);
      } else {
        PressStart(game);
        Settle(game);
      }
      play(game);
      game.Wait(3.1);
    });
  };
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day);
    const int64_t midnight = kFirstMidnight + day * kSecondsPerDay;
    sit(midnight + 15 * kSecondsPerHour, [day](Game& game) { ClaimEverything(game, day); });
    sit(midnight + kSecondsPerDay - 30, [day](Game& game) {
      // This is a new Game, so a refusal here shows that the afternoon's claims were saved and
      // loaded.
      EXPECT_FALSE(SignModl::CheckIn());
      EXPECT_FALSE(SevenDayGiftMould::CheckIn());
      // On odd days the next sitting starts after midnight, so the new day has to be found while
      // loading or soon after.
      if (day % 2 == 0) WatchMidnightPass(game, day);
      if (day == 7) ExpectOneOfEachSevenDayGift();
    });
  }
}

}  // namespace
