/*
 * Plays the soul window through its own buttons: wearing, levelling and starring a soul, the star
 * digits, an overfull bag and odd numbers from a save. The fixture opens the window before any
 * soul exists, so each Give also tests that the open window refreshes. Cells are pressed by index,
 * with a worn soul of type n in cell n - 1 and the bag behind the five slots.
 */
#include <climits>

#include "beasts/views/soul_tip.h"
#include "engine/engine.h"
#include "support/charms.h"
#include "support/play.h"

namespace {

// The five slots come first.
constexpr std::string_view kCell = "XianHunItem::OnClick";
constexpr int kFirstBagCell = 5;

// The star counts on the screen, as the digit pictures spell them.
std::string StarDigits(const Node& node) {
  // A hidden node hides its children too, so the whole branch adds nothing.
  if (!node.IsActive()) return {};
  if (node.Id().starts_with("starNum")) {
    const std::string sprite = dynamic_cast<const Image&>(node).SpriteName();
    // The sprite's name ends in the digit. The node called exactly "starNum" holds the last digit
    // of a number, so the space after it separates the cells.
    return sprite.substr(sprite.rfind('/') + 1) + (node.Id() == "starNum" ? " " : "");
  }
  std::string digits;
  for (const auto& child : node.Children()) digits += StarDigits(*child);
  return digits;
}

class SoulWindow : public testing::Test {
 protected:
  void SetUp() override {
    // The single piece of goods 30 pays for exactly one level, after which the window shows 0
    // left.
    StartFromSave(game, R"("Hero":{"data":{"lv":150}},"Goods":{"list":[{"i":30,"n":1}]})");
    game.Press("MainWin::OpenSubView(3)");
    game.Press("MainWin::OnClickXianHunView");
  }

  Game game;
};

TEST_F(SoulWindow, AWornSoulIsLevelledAndEatsTheLastStarlessTwin) {
  const auto soul = Give<XianHunMould>(5, 6);
  game.Press(kCell, kFirstBagCell);
  EXPECT_TRUE(game.Shows("无法分解"));
  EXPECT_FALSE(game.CanPress("XianHunTip::OnClick_Sell"));
  game.Press("XianHunTip::OnClick_On");

  const auto first = Give<XianHunMould>(5, 6);
  Give<XianHunMould>(5, 6);
  const auto starred = Give<XianHunMould>(5, 7);
  const auto otherType = Give<XianHunMould>(4, 6);
  game.Press(kCell, 4);
  game.Press("XianHunTip::OnClick_Up");
  EXPECT_TRUE(game.Shows("【神话】麒麟之魂 +1"));
  EXPECT_TRUE(game.Shows("神兽丹：0"));
  EXPECT_TRUE(game.Shows("升星需要:【神话】麒麟之魂 x1"));

  game.Press("XianHunTip::OnClick_Star");
  // The twin given last is eaten. The earlier one stays, and so do the soul that already has a
  // star and the one of another type.
  EXPECT_EQ(XianHunMould::Ist().list, (XianHunMould::List{soul, first, starred, otherType}));
  game.Press("XianHunTip::OnClick_Star");
  EXPECT_EQ(soul->Star(), 2);
  // The second star used up the last twin, so 3 means that none is left.
  EXPECT_EQ(soul->Check_UpQua(), 3);
  EXPECT_FALSE(game.CanPress("XianHunTip::OnClick_Star"));
}

TEST_F(SoulWindow, StarsNeedTheTopQualityAndEndAtTwoHundred) {
  Give<XianHunMould>(1, 6);
  EXPECT_EQ(Give<XianHunMould>(1, 5)->Check_UpQua(), 1);
  const auto soul = Give<XianHunMould>(1, 199, 1, kWorn);
  EXPECT_TRUE(soul->UpQua());
  Give<XianHunMould>(1, 6);
  // The soul is now at 200. A fitting twin lies in the bag, so the answer 2 comes from the limit
  // alone.
  EXPECT_EQ(soul->Check_UpQua(), 2);
  EXPECT_FALSE(soul->UpQua());
}

TEST_F(SoulWindow, TheStarHintLeavesWithItsSoul) {
  Give<XianHunMould>(1, 6, 1, kWorn);
  Give<XianHunMould>(1, 6);
  EXPECT_TRUE(game.Shows("可升星"));
  game.Press(kCell, 0);
  game.Press("XianHunTip::OnClick_Off");
  EXPECT_FALSE(game.Shows("可升星"));
}

TEST_F(SoulWindow, CellsCountTheStars) {
  for (const int quality : {6, 15, 16, 200}) Give<XianHunMould>(1, quality);
  // Stars are the quality above 6: 15 gives 9, 16 gives 10, 200 gives 194, and 6 shows none.
  EXPECT_EQ(StarDigits(Engine::Root()), "9 10 194 ");
}

TEST_F(SoulWindow, AnOverfullBagWarnsAndScrollsToTheLastSoulThatIsSaved) {
  // The level doubles as a serial number, which tells at the end which soul the last cell holds.
  for (int level = 1; level <= 130; ++level) Give<XianHunMould>(1, 1, level);
  EXPECT_TRUE(game.Shows("容量：130/120\n超过容量的装备会丢失，请尽快分解"));
  for (int i = 0; i < 10; ++i) game.Drag({0, -380}, {0, 0});
  const auto cells = std::ranges::count(ReachableControls(), kCell, &ShownControl::handler);
  // The last reachable cell must hold number 120, so the ten souls beyond the capacity are not
  // offered.
  game.Press(kCell, static_cast<int>(cells) - 1);
  EXPECT_EQ(XianHunTip::Ist().vo->level, 120);
}

TEST_F(SoulWindow, AnyNumbersFromASaveCanBeShown) {
  for (const int number : {INT_MIN, -1, 0, 201, INT_MAX}) {
    XianHunTip::Show(Give<XianHunMould>(number, number, number), kCharmWithActions);
    // The type is valid this time, so the odd quality and level also reach a real slot.
    XianHunTip::Show(Give<XianHunMould>(5, number, number, kWorn), kCharmWithActions);
    game.Frame();
  }
  EXPECT_EQ(game.TakeProblems(), 0U);
}

}  // namespace
