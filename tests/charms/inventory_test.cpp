/*
 * Runs the same inventory rules over relics and souls: wearing, levelling, breaking down, sorting
 * and saving. Charms is a typed fixture, so each of its tests runs once per kind, and differences
 * between the kinds are written as a choice on relics. Give puts a charm straight into the
 * inventory, in the bag or worn, and the tests then compare the list, the events and the toasts.
 * The last test follows the hero's totals through three runs that share one installation.
 */
#include "beasts/soul_save.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "relics/relic_save.h"
#include "support/charms.h"
#include "support/play.h"

namespace {

template <class Mould>
class Charms : public testing::Test {
 protected:
  // Declared before the reference below, so the game is built before Ist is called.
  Game game;
  Mould& inventory = Mould::Ist();
};

using Kinds = testing::Types<PetEquipMould, XianHunMould>;
TYPED_TEST_SUITE(Charms, Kinds);

TYPED_TEST(Charms, OnlyAHigherQualityReplacesTheWornOneAndTheLevelsStayInTheSlot) {
  const auto worn = Give<TypeParam>(1, 2, 40, kWorn);
  const auto equal = Give<TypeParam>(1, 2);
  const auto better = Give<TypeParam>(1, 3, 2);
  const auto asGood = Give<TypeParam>(1, 3);
  // Noted before the exchange, because the cost belongs to level 40 and must later turn up on the
  // other charm.
  const int64_t costAtForty = worn->lim_exp;

  EXPECT_FALSE(this->inventory.CheckForUse(equal));
  EXPECT_FALSE(this->inventory.OnDragon(equal));
  EXPECT_TRUE(this->game.Toasted("更高品质"));
  // Two charms share the best quality, and the one earlier in the list wins.
  EXPECT_EQ(this->inventory.BestDragonOnBag(1), better);

  std::string events;
  TypeParam::event_DragonChange.Add([&] { events += "worn "; });
  TypeParam::event_updateVo.Add([&](const auto& /*charm*/) { events += "charm "; });
  TypeParam::event_updateList.Add([&] { events += "list"; });
  ASSERT_TRUE(this->inventory.OnDragon(better));

  // The handlers append to one string, so this checks the order of the events and that each comes
  // once.
  EXPECT_EQ(events, "worn charm list");
  // The charm that was taken off moves to the end of the list.
  EXPECT_EQ(this->inventory.list, (typename TypeParam::List{equal, better, asGood, worn}));
  EXPECT_EQ(this->inventory.GetDragonUsed(), typename TypeParam::List{better});
  // The two levels change places: the new charm rises from 2 to 40 and the old one drops from 40
  // to 2.
  EXPECT_EQ(better->level, 40);
  EXPECT_EQ(better->lim_exp, costAtForty);
  EXPECT_EQ(worn->level, 2);
  EXPECT_LT(worn->mhp, asGood->mhp);
  // What remains in the bag is at best equal to the worn one, and equal is not enough.
  EXPECT_EQ(this->inventory.BestDragonOnBag(1), nullptr);
}

TYPED_TEST(Charms, ALevelNeedsItsGoodsAndStopsAtTheTop) {
  const auto charm = Give<TypeParam>(2, 1, 299);
  const int cost = static_cast<int>(charm->lim_exp);
  // One piece short of the price first, then exactly the price, so that nothing is left over.
  GoodsMould::Ist().Add_Data_GM(TypeParam::GOOD_ID, cost - 1);
  EXPECT_FALSE(charm->UpLevel());
  EXPECT_TRUE(this->game.Toasted("材料不足"));

  GoodsMould::Ist().Add_Data_GM(TypeParam::GOOD_ID, 1);
  EXPECT_TRUE(charm->UpLevel());
  EXPECT_EQ(charm->level, 300);
  EXPECT_EQ(GoodsMould::Ist().GetNum(TypeParam::GOOD_ID), 0);
  EXPECT_EQ(charm->Check_Up(), 1);
  EXPECT_TRUE(this->game.Toasted("等级已达上限"));
}

TYPED_TEST(Charms, BreakingDownSparesWhatIsWornOrOfTheTopQuality) {
  const auto worn = Give<TypeParam>(1, 1, 1, kWorn);
  const auto top = Give<TypeParam>(2, 6);
  for (int quality = 1; quality <= 5; ++quality) Give<TypeParam>(3, quality);
  const bool relics = std::is_same_v<TypeParam, PetEquipMould>;

  EXPECT_EQ(this->inventory.BreakDragon(nullptr, 5), 5);
  // The same five qualities bring relics twice as much as souls.
  EXPECT_EQ(GoodsMould::Ist().GetNum(TypeParam::GOOD_ID), relics ? 7600 : 3800);
  EXPECT_TRUE(this->game.Toasted(relics ? "获得7600圣物精华" : "获得3800神兽丹"));
  EXPECT_EQ(this->inventory.list, (typename TypeParam::List{worn, top}));
  EXPECT_FALSE(this->inventory.SellDragon(worn));

  // Asked for by itself, a relic of the top quality goes, but only once; such a soul never does.
  EXPECT_EQ(this->inventory.SellDragon(top), relics);
  EXPECT_FALSE(this->inventory.SellDragon(top));
  // The top relic adds 8000 to the 7600. The refused second sale adds nothing.
  EXPECT_EQ(GoodsMould::Ist().GetNum(TypeParam::GOOD_ID), relics ? 15600 : 3800);
}

TYPED_TEST(Charms, SortingGoesByTypeThenQualityThenLevel) {
  const auto fourth = Give<TypeParam>(2, 1, 1);
  const auto third = Give<TypeParam>(1, 2, 9);
  const auto second = Give<TypeParam>(1, 2, 3, kWorn);
  const auto first = Give<TypeParam>(1, 1, 50);
  this->inventory.SortDragon();
  // All three keys ascend, and being worn gives no precedence: the worn soul or relic of level 3
  // comes second.
  EXPECT_EQ(this->inventory.list, (typename TypeParam::List{first, second, third, fourth}));
}

TYPED_TEST(Charms, TheSaveKeepsABagfulAndEverythingWorn) {
  using Save = CharmSave<TypeParam>;
  EXPECT_EQ(Save::Fsve().Dump(), R"({"list":null})");
  // Three more than a bagful, and the worn charm comes after them all, so cutting the list at a
  // fixed length would lose it.
  for (int level = 1; level <= TypeParam::MaxNum + 3; ++level) Give<TypeParam>(1, 1, level);
  const int wornHealth = Give<TypeParam>(4, 5, 17, kWorn)->mhp;

  const Json section = Save::Fsve();
  // Only type, quality, level and place are saved. The stats are worked out anew on loading, which
  // the health at the end confirms.
  EXPECT_EQ(section["list"].Items().back().Dump(), R"({"t":4,"q":5,"lv":17,"p":2})");
  Save::Load(section);
  EXPECT_EQ(this->inventory.BagNum(), TypeParam::MaxNum);
  EXPECT_EQ(this->inventory.list[TypeParam::MaxNum - 1]->level, TypeParam::MaxNum);
  EXPECT_EQ(this->inventory.CalcHeroDragon().mhp, wornHealth);
}

TEST(CharmsAndTheHero, TheTotalsFollowEachChangeAndSurviveARestart) {
  const Installation installation;
  // A loaded game counts the blank pet record, so both runs that are compared load a full save.
  installation.Run([](Game& game) {
    StartFromSave(game,
                  R"("Hero":{"data":{"lv":150}},"Goods":{"list":[{"i":30,"n":9},{"i":31,"n":9}]})");
    SaveNow();
  });
  installation.Run([&](Game& game) {
    PressStart(game);
    const HeroVo& hero = *HeroMould::Ist().data;
    int last = hero.mhp;
    // Compares with the value at the previous call and remembers the new one, so each call judges
    // only the change since the last.
    const auto rose = [&] { return std::exchange(last, hero.mhp) < hero.mhp; };
    const auto relic = Give<PetEquipMould>(3, 4);
    const auto soul = Give<XianHunMould>(1, 6);
    Give<XianHunMould>(1, 6);
    // All three charms are still in the bag, where they add nothing.
    EXPECT_FALSE(rose());

    EXPECT_TRUE(PetEquipMould::Ist().OnDragon(relic) && rose());
    EXPECT_TRUE(relic->UpLevel() && rose());
    EXPECT_TRUE(XianHunMould::Ist().OnDragon(soul) && rose());
    EXPECT_TRUE(soul->UpLevel() && rose());
    EXPECT_TRUE(soul->UpQua() && rose());
    EXPECT_EQ(hero.gem_add, 3000);
    SaveNow();
    // The figure goes through a file, because the next run starts a new game and must reach the
    // same total from the save alone.
    installation.Write("health", std::to_string(hero.mhp));
  });
  installation.Run([&](Game& game) {
    PressStart(game);
    const HeroVo& hero = *HeroMould::Ist().data;
    EXPECT_EQ(std::to_string(hero.mhp), installation.Read("health"));
    PetEquipMould::Ist().OffDragon(PetEquipMould::Ist().GetDragonUsed(3));
    EXPECT_EQ(hero.gem_add, 0);
  });
}

}  // namespace
