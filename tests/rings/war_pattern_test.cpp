/*
 * Checks how war patterns get their stats, how they are saved, and how the window, the tip and the
 * comparison create, level and replace them. The tests swap the game's pattern table for a small
 * one of their own, so costs and bonuses are known. That has to happen after the Game is built and
 * before a save is loaded or a pattern configured, since both work from the table.
 */
#include "config/tables.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "rings/pattern_controller.h"
#include "rings/pattern_save.h"
#include "rings/views/pattern_comparison.h"
#include "rings/worn_patterns.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

constexpr int kFragment = 13;
constexpr auto kCreate = "HeroRing::OnClickCreate";

// The lucky pattern gets two qualities, and the other types keep their cost.
void UseTwoQualities() {
  // Rows loaded with the game would otherwise add qualities and change the costs.
  ConfigData::ringDic.Clear();
  for (int type = 1; type <= 6; ++type) {
    ConfigData::ringDic.Put({type, 0}, {{}, type, 0, 1, 0, 10 + type, 10});
  }
  // The two 99s must not show up in a pattern: at level 1 the tests expect agility 1 and health
  // 93. The dodge of 250 is taken as it is.
  ConfigData::ringDic.Put({3, 1},
                          {{.agi = 99, .mhp = 99, .sb = 250}, 3, 1, 5, 2500, kFragment, 20});
}

std::shared_ptr<RingVo> Pattern(int type, int qua, int level) {
  auto pattern = std::make_shared<RingVo>();
  pattern->Config(type, qua, level);
  return pattern;
}

void OpenWindow(Game& game, int heroLevel) {
  UseTwoQualities();
  StartFromSave(game, HeroOfLevel(heroLevel));
  RingContler::Ist().OpenRingView();
  game.Frame();
}

TEST(WarPattern, StatsFollowLevelAndQuality) {
  Game game;
  UseTwoQualities();
  ConfigData::ringDic.Put({1, 1}, {{}, 1, 1, 1, 500, 11, 10});
  const struct {
    int type, qua, level;
    // Health, attack, defence, speed, then constitution, strength, agility and dodge.
    std::array<int, 8> stats;
  } cases[] = {
      {1, 0, 1, {75, 15, 4, 3, 0, 1, 0, 0}},
      {3, 1, 1, {93, 18, 5, 3, 0, 0, 1, 250}},
      {5, 0, 200, {7537, 1507, 452, 301, 200, 0, 0, 0}},
      // Doubles would give 945 and 189.
      {1, 1, 23, {944, 188, 56, 37, 0, 23, 0, 0}},
  };
  for (const auto& [type, qua, level, stats] : cases) {
    const RingVo p = *Pattern(type, qua, level);
    EXPECT_EQ((std::array{p.mhp, p.atk, p.def, p.spe, p.phy, p.str, p.agi, p.sb}), stats);
  }
  // Stats of zero get no line, and a dodge of 250 reads as 2.5%.
  EXPECT_EQ(Pattern(3, 1, 1)->GetAttrString("-", 1, 2),
            "<color=#00ff00>-血量：93\n-攻击：18\n-防御：5\n-速度：3\n-敏捷：1</color>\n"
            "<color=#00a2ff>-闪避概率：+2.5%</color>");
}

TEST(WarPattern, TheSaveKeepsTypeQualityAndLevel) {
  Game game;
  UseTwoQualities();
  EXPECT_EQ(RingSve::Fsve().Dump(), R"({"list":null})");
  const char* saved = R"({"list":[{"t":3,"c":1,"l":1},{"t":1,"c":0,"l":200}]})";
  RingSve::Load(Json::Parse(saved));
  EXPECT_EQ(RingSve::Fsve().Dump(), saved);
  // Type 1 at level 200 has the same health as the type 5 pattern above, 7537.
  EXPECT_EQ(RingMould::Ist().CalcHeroRing().mhp, 93 + 7537);

  // A full purse makes sure that the top level, not a lack of crystals, stops the rise.
  GameMould::Ist().Add_Piece(GameMould::MAX_STONE);
  RingMould::Ist().UpLevel(RingMould::Ist().Get_RingUsed_RM(1));
  EXPECT_EQ(RingMould::Ist().Typelevel(1), 200);
  EXPECT_EQ(GameMould::Ist().piece.Num(), GameMould::MAX_STONE);
}

TEST(WarPatternWindow, FragmentsCreateAPatternAndRaiseItToTheTopQuality) {
  Game game;
  OpenWindow(game, 80);
  RingMould::Ist().CreateRing_RM(3);
  EXPECT_TRUE(game.Shows("战纹碎片不足"));
  // The alert has to be closed before the window's buttons are pressed.
  game.Press("Alert::OnClickYes");

  // 31 pays 10 for the first quality and 20 for the second and leaves 1, which the refused third
  // press must not take.
  GoodsMould::Ist().PutData_GM(GoodsVo(kFragment, 31));
  game.Press(kCreate, 2);
  EXPECT_TRUE(game.Toasted("幸运战纹合成成功"));
  EXPECT_TRUE(game.Shows("<color=#00ff00>21/20</color>"));
  EXPECT_EQ(HeroMould::Ist().data->ringPro.mhp, 75);
  game.Press(kCreate, 2);
  EXPECT_EQ(HeroMould::Ist().data->ringPro.mhp, 93);
  game.Press(kCreate, 2);
  EXPECT_TRUE(game.Shows("战纹碎片不足"));
  EXPECT_EQ(GoodsMould::Ist().GetNum(kFragment), 1);
}

TEST(WarPatternWindow, TheTipRaisesTheLevelWhileTheCrystalsLast) {
  Game game;
  OpenWindow(game, 80);
  GameMould::Ist().Add_Piece(50);
  RingMould::Ist().ChangeData(Pattern(1, 0, 1));
  game.Press("HeroRing::OnClickLevel");
  game.Press("RingTip::OnClickUp");
  // The 50 crystals pay for one level; this second press needs 60 and changes nothing.
  game.Press("RingTip::OnClickUp");
  EXPECT_TRUE(game.Shows("攻击战纹   Lv.2"));
  EXPECT_TRUE(game.Shows("剩余战纹水晶：\n需要战纹水晶：60"));
  EXPECT_EQ(HeroMould::Ist().data->ringPro.str, 2);
}

TEST(WarPatternWindow, IsLockedBelowLevelEighty) {
  Game game;
  OpenWindow(game, 79);
  EXPECT_TRUE(game.Shows("80级后开启功能"));
  EXPECT_FALSE(game.CanPress(kCreate));
}

TEST(WarPatternComparison, UsingAPatternOffersTheOneItReplaced) {
  Game game;
  OpenWindow(game, 80);
  RingContrast::Show(Pattern(3, 0, 1));
  game.Press("RingContrast::OnClickUse");
  // Nothing was worn before, so no replaced pattern is left to offer.
  EXPECT_FALSE(game.CanPress("RingContrast::OnClickUse"));

  RingContrast::Show(Pattern(3, 1, 1));
  EXPECT_TRUE(game.Shows("血量：93 <color=#00ff00>↑</color>"));
  game.Press("RingContrast::OnClickUse");
  // Drops the replaced pattern. Had the new one gone instead, the quality left would be 0.
  game.Press("RingContrast::OnClickDel");
  ASSERT_EQ(RingMould::Ist().list.size(), 1U);
  EXPECT_EQ(RingMould::Ist().list[0]->qua, 1);
}

}  // namespace
