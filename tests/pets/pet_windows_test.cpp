/*
 * Drives the pet windows by pressing their buttons by name and reading the text on screen, then
 * compares that with the bag, the wallet and the hero. The fixture fills the config tables, loads
 * a save with three pets and opens the tab that leads to the pet windows. Several tests change the
 * bag while a confirmation is open, since the answer must apply to the pet that was asked about.
 * The last test runs the game twice over one installation to compare the hero before and after a
 * restart.
 */
#include <fmt/core.h>

#include "config/tables.h"
#include "core/resources.h"
#include "hero/hero.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"
#include "pets/spirit_field.h"
#include "pets/views/pet_figure.h"
#include "save/wallet.h"
#include "support/play.h"

namespace {

class PetWindows : public testing::Test {
 protected:
  PetWindows() {
    ConfigData::petDic.Put(1, {1, "狐"});
    // Only stars 10 and 11 get rows here, which is enough for one star upgrade. The rows go in
    // before the save is loaded because loading works out the pet's stats from them.
    ConfigData::petStarDic.Put(10, {.star = 10, .exp = 400, .mhp = 100});
    ConfigData::petStarDic.Put(11, {.star = 11, .exp = 900, .mhp = 200});
    StartFromSave(game, R"("Player":{"candy":15,"dan":500},"Hero":{"data":{"lv":20}},)"
                        R"("Pet":{"lv":1,"star":10,"list":[{"body":1,"pos":1,"zz":99},)"
                        R"({"body":2,"pos":2,"zz":120},{"body":3,"pos":1,"zz":150}]})");
    game.Press("MainWin::OpenSubView(3)");
  }

  // The aptitudes are all different within a test, so this list identifies the pets and their
  // order.
  static std::vector<int> Aptitudes() {
    std::vector<int> aptitudes;
    for (const auto& pet : PetBagMould::Ist().list) aptitudes.push_back(pet->zz);
    return aptitudes;
  }

  Game game;
};

TEST_F(PetWindows, APetIsFieldedLevelledAndStarred) {
  game.Press("MainWin::OnClickPetBagView");
  // No cell is pressed first, so this acts on the bag's default selection, the first pet, with
  // aptitude 99.
  game.Press("PetBagView::OnClick_fight");
  game.Press("PetBagView::CloseView");
  game.Press("MainWin::OnClickPetView");
  EXPECT_TRUE(game.Shows("资质：99"));
  EXPECT_TRUE(game.Shows("进阶丹：500/400"));
  // At star 10 the title has no tier prefix. It appears with star 11, which begins the second
  // tier.
  EXPECT_FALSE(game.Shows("阶 · "));

  int health = HeroMould::Ist().data->mhp;
  game.Press("PetView::OnClick");
  EXPECT_GT(HeroMould::Ist().data->mhp, health);
  // The first press spent 10 of the 15 herbs on level 2. This one can only put the remaining 5
  // towards the 13 that level 2 costs.
  game.Press("PetView::OnClick");
  EXPECT_TRUE(game.Shows("2级"));
  EXPECT_TRUE(game.Shows("5/13"));
  EXPECT_TRUE(game.Shows("灵䓍：0"));

  // Health is read again here, so the next check measures the star alone and not the levels bought
  // above.
  health = HeroMould::Ist().data->mhp;
  game.Press("PetView::OnClickStar");
  EXPECT_GT(HeroMould::Ist().data->mhp, health);
  EXPECT_TRUE(game.Shows("二阶 · 狐"));
  EXPECT_TRUE(game.Shows("进阶丹：100/900"));
}

TEST_F(PetWindows, NeitherTheFightingPetNorACancelledOneIsReleased) {
  game.Press("MainWin::OnClickPetBagView");
  game.Press("PetBagView::OnClick_sell");
  game.Press("Alert::OnCloseClick");
  game.Press("PetItem::OnClick", 1);
  // Cell 14 is empty because there are only three pets. Pressing it must leave the fighting pet in
  // cell 1 selected, as the toast below shows.
  game.Press("PetItem::OnClick", 14);
  game.Press("PetBagView::OnClick_sell");
  EXPECT_TRUE(game.Toasted("出战宠物无法放生！"));
  EXPECT_EQ(Aptitudes(), (std::vector{99, 120, 150}));
}

TEST_F(PetWindows, TheBagReleasesThePetThatWasAskedAbout) {
  game.Press("MainWin::OnClickPetBagView");
  game.Press("PetItem::OnClick", 2);
  game.Press("PetBagView::OnClick_sell");
  // A pet arrives between the question and the answer. The pet with aptitude 150 must still be the
  // one released, for 300 pills.
  PetBagMould::Ist().LikedPet(4, 200);
  game.Press("Alert::OnClickYes");
  EXPECT_EQ(Aptitudes(), (std::vector{99, 120, 200}));
  EXPECT_TRUE(game.Toasted("放生成功!获得300进阶丹"));
}

TEST_F(PetWindows, ThePopupReleasesThePetThatWasAskedAbout) {
  PetBagMould::Ist().LikedPet(4, 200);
  game.Press("PetAddView::OnClick_Sell");
  // The second gift takes over the popup while the question about the first is open. Yes releases
  // the pet with 200, and the popup goes on showing the one with 310.
  PetBagMould::Ist().LikedPet(5, 310);
  game.Press("Alert::OnClickYes");
  EXPECT_EQ(Aptitudes(), (std::vector{99, 120, 150, 310}));
  EXPECT_TRUE(game.Shows("资质：310"));

  game.Press("PetAddView::OnClick_Sell");
  game.Press("Alert::OnClickYes");
  // The starting 500 pills, then three times 200 and four times 310. Releasing the pet on show
  // also closes the popup.
  EXPECT_EQ(GameMould::Ist().dan.Num(), 500 + 600 + 1240);
  EXPECT_FALSE(game.CanPress("PetAddView::OnClick_Sell"));
}

TEST_F(PetWindows, TheBagShowsTheFirstFifteen) {
  // Seventeen pets follow the three from the save. Cell 3 shows aptitude 4, so cell 14, the last
  // one, shows 15.
  for (int zz = 4; zz <= 20; ++zz) PetBagMould::Ist().AddData(std::make_shared<PetBagVo>(1, zz));
  game.Press("MainWin::OnClickPetBagView");
  game.Press("PetItem::OnClick", 14);
  EXPECT_TRUE(game.Shows("资质：15"));
  EXPECT_FALSE(game.TryPress("PetItem::OnClick", 15));
}

TEST_F(PetWindows, AFigurePinnedToNoPetDoesNotShowThePlayers) {
  auto& figure = ResourceManager::Load<PetFigure>(ResourceType::Root, "UI/Pet/PetFigure",
                                                  Layers::Get(Layer::kWin));
  // A figure that has not been pinned follows the fighting pet, so fielding another one changes
  // its skeleton at once.
  EXPECT_EQ(figure.anim->SkeletonPath(), "Pet/P2/P");
  PetBagMould::Ist().FightPet(PetBagMould::Ist().list[0]);
  EXPECT_EQ(figure.anim->SkeletonPath(), "Pet/P1/P");

  figure.SetFigure(0);
  // Switching the figure off and on makes it refresh, which is where it could fall back to the
  // player's own pet.
  figure.SetActive(false);
  figure.SetActive(true);
  EXPECT_FALSE(figure.anim->IsActive());
}

TEST(PetRestart, TheHeroKeepsItsTotalsAndTheFieldHasGrown) {
  // Reads the hero afresh on each call, so the same lambda serves both runs.
  const auto totals = [] {
    const HeroVo& hero = *HeroMould::Ist().data;
    return fmt::format("{0} {1} {2} {3}", hero.mhp, hero.atk, hero.jh, hero.power);
  };
  Installation installation;
  installation.Run([&](Game& game) {
    StartFromSave(game, R"("Player":{"candy":999,"dan":999999},"Hero":{"data":{"lv":20}},)"
                        R"("Pet":{"list":[{"body":2,"pos":1,"zz":250}]})");
    PetBagMould::Ist().FightPet(PetBagMould::Ist().list[0]);
    PetMould::Ist().Up_Level_PM();
    PetMould::Ist().Up_Star();
    // The hero is level 20, past the level ten at which the field opens, so the field can be
    // growing when the save is written.
    FarmMould::Ist().IsInit();
    SaveNow();
    // The totals are kept with the installation so that the second run can compare its own with
    // them.
    installation.Write("totals", totals());
  });
  // Thirty days are far more than the field needs to fill, so the count must stop at the store's
  // limit.
  installation.setup.clock += 30 * 86400;
  installation.Run([&](Game& game) {
    PressStart(game);
    EXPECT_EQ(totals(), installation.Read("totals"));
    EXPECT_EQ(FarmMould::Ist().GetCurNum_FM(), FarmMould::Ist().Max_store());
  });
}

}  // namespace
