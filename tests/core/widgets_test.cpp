/*
 * Drives the small shared views, from toasts to tabs, and checks what they show at chosen moments.
 * The fixture holds a running Game and extra assets, through which a test puts a template on
 * screen. Timed views are checked shortly before and shortly after the moment they should change.
 */
#include <gmock/gmock.h>

#include "core/messages.h"
#include "core/resources.h"
#include "core/views/digit_row.h"
#include "core/views/power_notice.h"
#include "core/views/progress.h"
#include "core/views/stars.h"
#include "core/views/tabs.h"
#include "support/extra_assets.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
 protected:
  // Hidden children are left out, since a row may keep sprites from a longer number. The cast
  // throws if a shown child is not an Image.
  static std::vector<std::string> SpritesIn(const Node& row) {
    std::vector<std::string> names;
    for (const auto& child : row.Children()) {
      if (child->IsActive()) names.push_back(dynamic_cast<Image&>(*child).SpriteName());
    }
    return names;
  }

  // Declared before the assets, so it is built first and destroyed last.
  Game game;
  ExtraAssets assets;
};

TEST_F(Widgets, ToastsComeTwiceASecondAndAFullQueueDropsNewOnes) {
  // The queue holds 30, so number 30, the thirty-first, is dropped. The full stop keeps a search
  // for 1 from finding 10.
  for (int i = 0; i < 31; ++i) MessageModel::Show("提示" + std::to_string(i) + "。");
  EXPECT_FALSE(game.Toasted("提示30。"));
  game.Wait(0.4);
  EXPECT_TRUE(game.Shows("提示0。"));
  EXPECT_FALSE(game.Shows("提示1。"));
  game.Wait(0.2);
  EXPECT_TRUE(game.Shows("提示1。"));
  game.Wait(20);
  EXPECT_FALSE(game.Toasted("提示"));
}

TEST_F(Widgets, AHelpBubbleReplacesTheLastAndLeavesAfterTenSeconds) {
  Node& target = assets.Show(R"(<Node size="40"/>)");
  MessageModel::HelpTips("甲", target, 4, 1, HelpTipDir::UL);
  game.Wait(5);
  MessageModel::HelpTips("乙", target, 4, 1, HelpTipDir::DR);
  // By now the first bubble would be 14.9 s old, and the second is 0.1 s short of its ten.
  game.Wait(9.9);
  EXPECT_FALSE(game.Shows("甲"));
  EXPECT_TRUE(game.Shows("乙"));
  game.Wait(0.2);
  EXPECT_FALSE(game.Shows("乙"));
}

TEST_F(Widgets, ASecondRiseInPowerJoinsTheOneBeingCounted) {
  auto& notice = ResourceManager::Load<PowerChange>(ResourceType::Message, "PowerChange",
                                                    Layers::Get(Layer::kTop));
  game.Frame();
  MessageModel::PowerChange(100, 100);
  EXPECT_FALSE(notice.IsActive());
  MessageModel::PowerChange(100, 150);
  game.Wait(0.3);
  MessageModel::PowerChange(150, 170);
  // Counting has not begun after 0.3 s, so it still starts from 100, and the speed becomes the
  // whole rise, 170 - 100.
  EXPECT_EQ(std::pair(notice.curPower, notice.speed), std::pair(100, 70));
  game.Wait(1.2);
  EXPECT_EQ(notice.curPower, 170);
  game.Wait(1.5);
  EXPECT_FALSE(notice.IsActive());
}

TEST_F(Widgets, ABarsMainLayerTrailsItsFrontLayer) {
  Progress& bar = *assets.Show(R"(<Bar size="300 30" trail="true"/>)").Get<Progress>();
  bar.SetBar(std::nanf(""));
  EXPECT_EQ(bar.mask->FillAmount(), 0);
  bar.SetBar(0.9F);
  bar.SetChange(-1, 0.4F);
  game.Wait(0.4);
  EXPECT_EQ(std::pair(bar.topMask->FillAmount(), bar.mask->FillAmount()), std::pair(0.4F, 0.9F));
  game.Wait(0.4);
  // The figures fit a pause of half a second and then a fall of one per second: at 0.8 s, 0.9 -
  // 0.3 = 0.6.
  EXPECT_NEAR(bar.mask->FillAmount(), 0.6, 0.04);
  game.Wait(0.3);
  EXPECT_EQ(bar.mask->FillAmount(), 0.4F);
}

TEST_F(Widgets, NumbersAreSpeltInSprites) {
  Node& row = assets.Show("<Digits/>");
  row.Get<NumContainer>()->SetNumber(305, NumberType::Crit);
  EXPECT_THAT(SpritesIn(row), ElementsAre("Num/Ext/Crit", "Num/Ext/DesPic", "Num/Altas_1/3",
                                          "Num/Altas_1/0", "Num/Altas_1/5"));
  row.Get<NumContainer>()->SetNumber(0, NumberType::Miss);
  EXPECT_THAT(SpritesIn(row), ElementsAre("Num/Ext/Miss"));

  Node& stars = assets.Show(R"(<Include template="UI/Common/StarNum"/>)");
  stars.Get<StarNum>()->SetData(25);
  EXPECT_THAT(SpritesIn(stars), ElementsAre("Tips/XX/2", "Tips/Num/2", "Tips/Num/5"));
}

TEST_F(Widgets, TabsShowTheirPageUnlessLocked) {
  // tabMdle counts from 1, so page b is open at first, while Press counts the tabs from 0. Hiding
  // the window and showing it again returns to page b.
  Node& window = assets.Show(R"(
      <Column>
        <Row behaviour="TabGroup" tabMdle="2">
          <TabButton contentPic="a"/><TabButton contentPic="b"/><TabButton lockAlert="未开放"/>
        </Row>
        <Text id="a" text="甲页"/><Text id="b" text="乙页"/>
      </Column>)");
  EXPECT_FALSE(game.Shows("甲页"));
  game.Press("Tab::OnClick", 0);
  game.Press("Tab::OnClick", 2);
  EXPECT_TRUE(game.Shows("未开放") && game.Shows("甲页") && !game.Shows("乙页"));
  window.SetActive(false);
  window.SetActive(true);
  EXPECT_TRUE(game.Shows("乙页"));
}

}  // namespace
