/*
 * Checks the arithmetic that the game's figures rest on: conversions that stop at a type's limits,
 * growth curves, shortened counts, the wallet and the JSON text of saves. Expected values are
 * exact, without a tolerance, since a curve or a stored number that is off by one unit counts as
 * wrong. The wallet tests share one GameMould instance and its static counters.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/growth.h"
#include "core/json.h"
#include "core/number_text.h"
#include "save/wallet.h"

namespace {

TEST(Numbers, ConversionsAndSumsStopAtTheLimits) {
  // A half goes to the even neighbour, so 2.5 gives 2, and NaN gives 0.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(RoundToLong(-1e30), INT64_MIN);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(SafeAdd(1, INT64_MAX), INT_MAX);
  // The true result is 2147483648, one more than an int holds.
  EXPECT_EQ(SafeSub(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SafeMul(INT_MAX, -2), INT_MIN);
}

TEST(Growth, TheCurvesMatchToTheUnit) {
  // Neighbouring levels catch a boundary that is off by one: PetExp goes from 304 at 99 to 756 at
  // 100.
  const std::tuple<int64_t (*)(int), int, int64_t> cases[] = {
      {GD::Exp, 0, 0},
      {GD::Exp, 9, 3030},
      {GD::Exp, 10, 3840},
      {GD::Exp, 20, 9832},
      {GD::Exp, 50, 51557},
      {GD::Exp, 100, 354411},
      {GD::Exp, 300, 148000000},
      {GD::Exp, 301, 153000000},
      // From here on, a power by repeated multiplication or one without the chunks of 25 misses
      // several by a few units.
      {GD::Exp, 68, 109359},
      {GD::Exp, 134, 1099573},
      {GD::Exp, 141, 1375325},
      {GD::Exp, 250, 35977216},
      {GD::Exp, 299, 144287232},
      {GD::Exp, 416, 3609000000},
      {GD::Exp, 501, 35450000000},
      {GD::Exp, 922, 2134301056000000},
      {GD::RingExp, 36, 400},
      {GD::RingExp, 37, 410},
      {GD::RingExp, 50, 565},
      {GD::RingExp, 100, 1943},
      {GD::PetExp, 99, 304},
      {GD::PetExp, 100, 756},
      {GD::PetExp, 109, 778},
      {GD::PetExp, 110, 852},
      {GD::XianHunExp, 50, 515},
      {GD::PetEquipExp, 50, 1031},
  };
  for (const auto& [curve, level, expected] : cases) EXPECT_EQ(curve(level), expected) << level;
  EXPECT_EQ(GD::MedalExp(9), 100);
  EXPECT_EQ(GD::MedalExp(10), 105);
}

TEST(NumberTexts, LargeCountsAreShortened) {
  // Shortening starts above 100000 and changes unit above 1000000000; both bounds themselves keep
  // the smaller form. One decimal is kept and a zero is dropped: 155550 is 15.555 and reads 15.6,
  // while 999999 rounds up to 100. Negative counts stay as they are.
  const std::pair<int64_t, const char*> cases[] = {
      {100000, "100000"},       {100001, "10万"},       {123456, "12.3万"},
      {155550, "15.6万"},       {101500, "10.2万"},     {999999, "100万"},
      {1000000000, "100000万"}, {1000000001, "10亿"},   {1050000000, "10.5亿"},
      {10000000000, "100亿"},   {-5000000, "-5000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberUtil::Wan(value), text);
  EXPECT_EQ(NumberUtil::Percent(625), "6.3");
  // 1.15 has no exact binary form and lies slightly below, so plain formatting of the double would
  // give 1.1.
  EXPECT_EQ(NumberUtil::Percent(115), "1.2");
  EXPECT_EQ(NumberUtil::Grouped(1234567), "1,234,567");
  EXPECT_EQ(NumberUtil::CnNumber(15) + NumberUtil::CnNumber(21), "十五21");
}

TEST(Wallet, ARefusedCostTakesNothingAndTellsNobody) {
  GameMould& wallet = GameMould::Ist();
  wallet.AddGem(10);
  wallet.Add_Stone(7);
  int changes = 0;
  // The listener joins after the two gains, so the count covers the costs alone.
  GameMould::crgEvent_update.Add([&] { ++changes; });
  EXPECT_FALSE(wallet.Cost_Gem(11) || wallet.Cost_Gem(-1) || wallet.CostCC(3, 0));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(wallet.CostCC(1, 10) && wallet.CostCC(5, 7));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(wallet.gem.Num() + wallet.stone.Num(), 0);
  EXPECT_EQ(GameMould::cost_gem, 10);
}

TEST(Wallet, GainsStopAtTheCapAndNeverWrapAround) {
  GameMould& wallet = GameMould::Ist();
  wallet.gold.SetNum(9'999'999'990);
  wallet.Add_Gold(100);
  EXPECT_EQ(wallet.gold.Num(), 10'000'000'000);
  // SetNum takes a value above the cap; the next gain brings it down to the cap.
  wallet.stone.SetNum(INT_MAX);
  wallet.Add_Stone(50);
  EXPECT_EQ(wallet.stone.Num(), 100'000'000);
  wallet.AddTaskGem(INT_MAX);
  wallet.AddTaskGem(5);
  EXPECT_EQ(wallet.gem.Num(), INT_MAX);
  EXPECT_EQ(GameMould::task_gem, INT_MAX);
}

TEST(JsonText, IsCompactWithUpperCaseEscapesAndRollsThatReadBack) {
  Json object = Json::Object();
  // The backslash before uab is part of the text, so upper-casing the escapes must leave those
  // letters alone. The emoji lies beyond 16 bits and becomes two escapes.
  object.Set("z", "灵\n\\uab\"😀");
  object.Set("a", 2.0F);
  object.Set("r", 0.44338334F);
  EXPECT_EQ(object.Dump(),
            R"({"z":"\u7075\u000A\\uab\"\uD83D\uDE00","a":2.0,"r":0.4433833360671997})");
  // Older files hold the fewest digits that give the float; they read back to it as well.
  for (const char* roll : {"0.4433833360671997", "0.44338334"})
    EXPECT_EQ(Json::Parse(roll).AsFloat(), 0.44338334F) << roll;
}

TEST(JsonText, MayBeLongButNotDeep) {
  const auto nested = [](size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  EXPECT_NO_THROW(Json::Parse(nested(32)));
  EXPECT_THROW(Json::Parse(nested(33)), JsonError);
  // The string opens with an escaped quote. If that ended it, the 33 brackets would count as
  // nesting and be refused.
  EXPECT_EQ(Json::Parse(R"("\")" + nested(33) + '"').AsString(), '"' + nested(33));
  // A parser that is quadratic would need many minutes for this.
  std::string list = "[{}";
  for (int i = 1; i < 1'000'000; ++i) list += ",{}";
  EXPECT_EQ(Json::Parse(list + "]").Items().size(), 1'000'000U);
}

}  // namespace
