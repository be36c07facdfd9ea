/*
 * Pins the four stats and the special bonus that a relic or a soul works out from its type,
 * quality and level. ExpectAttributes builds the charm directly, without an inventory or a running
 * game.
 */
#include <gtest/gtest.h>

#include "support/charms.h"

namespace {

struct Case {
  int type;
  int quality;
  int level;
  std::array<int, 4> stats;
  // Names the bonus field to compare, since it differs by type.
  int BasePro::*bonus;
  int bonusValue;
};

template <class Vo>
void ExpectAttributes(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", quality " << c.quality);
    const Vo charm(c.type, c.quality, c.level, kInBag);
    EXPECT_EQ((std::array{charm.mhp, charm.atk, charm.def, charm.spe}), c.stats);
    EXPECT_EQ(charm.*c.bonus, c.bonusValue);
  }
}

TEST(CharmAttributes, OfRelics) {
  // The bonus is 1000 for each quality above the first, and even level 300 adds nothing to it.
  ExpectAttributes<PetEquipVo>({
      {1, 1, 1, {30, 9, 1, 1}, &BasePro::dan_add, 0},
      {1, 6, 1, {975, 292, 58, 58}, &BasePro::dan_add, 5000},
      {2, 5, 1, {720, 143, 42, 28}, &BasePro::pee_add, 4000},
      {3, 6, 300, {9871, 1316, 591, 263}, &BasePro::gem_add, 5000},
      {4, 3, 10, {519, 103, 20, 13}, &BasePro::piece_add, 2000},
      {5, 6, 1, {975, 292, 87, 39}, &BasePro::god_add, 5000},
  });
}

TEST(CharmAttributes, OfSouls) {
  // Quality 7 gives the same bonus of 800 as quality 6, so a star does not raise it.
  ExpectAttributes<XianHunVo>({
      {1, 1, 1, {173, 19, 5, 3}, &BasePro::mhp_per, 200},
      {2, 3, 10, {581, 116, 34, 39}, &BasePro::hurt_add, 400},
      {3, 7, 1, {1474, 308, 88, 58}, &BasePro::atk_per, 800},
      {4, 1, 1, {99, 19, 9, 3}, &BasePro::def_per, 200},
      {5, 6, 1, {1324, 264, 79, 52}, &BasePro::hurt_rec, 800},
  });
}

}  // namespace
