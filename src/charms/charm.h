// Relics and beast souls are both charms: five types, one of each worn, levelled with a goods of
// their own and broken down into it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/attribute_block.h"
#include "core/colors.h"
#include "core/quality_roll.h"
#include "engine/ports.h"

enum class EQUIP_POS { bag = 1, use = 2 };

// The five slots. A charm's type is the number of the slot it fits.
enum DRAGON_TYPE { kFirstCharmType = 1, kLastCharmType = 5 };

// What tells relics from souls, apart from their attributes.
struct CharmKind {
  // The goods that buys levels and comes out of a break-down.
  int goodsId;
  int bagSize;
  int maxLevel;
  int64_t (*levelCost)(int level);
  std::array<std::string_view, kLastCharmType> names;
  const char* notBetterToast;
  const char* brokenToast;
};

class Charm : public BasePro {
 public:
  static constexpr int kTopQuality = 6;

  virtual ~Charm() = default;

  virtual void Calculate() = 0;
  // None for a charm that cannot be broken down.
  virtual std::optional<int> BreakValue() const = 0;

  // Leaves the attributes to the next Calculate.
  void SetLevel(int lv);
  // 0 when a level can be bought. Else it says why not: 1 at the top level, 2 for want of goods.
  int Check_Up() const;
  bool UpLevel();

  bool IsWorn() const { return pos == EQUIP_POS::use; }
  bool InBag() const { return pos == EQUIP_POS::bag; }
  bool HasKnownType() const { return type >= kFirstCharmType && type <= kLastCharmType; }
  int Color() const { return qua < kTopQuality ? qua : kTopQuality; }
  std::string GetName() const;
  static std::string QualityName(int color);
  // "【传奇】麒麟之魂".
  std::string FullName() const;

  EQUIP_POS pos;
  int type;
  int level = 0;
  int qua;
  // What the next level costs.
  int64_t lim_exp = 0;

 protected:
  Charm(const CharmKind& kind, int charmType, int quality, int lv, EQUIP_POS place);

  // The entry of a table for the qualities 1 to 6; 0 for any other.
  static int ByQuality(int quality, const std::array<int, kTopQuality>& table);
  // The coloured block of the base stats, and a line feed.
  std::string StatText(std::string_view space, COLOR_TYPE color) const;
  // Tells the inventory that the charm's values have changed.
  virtual void Announce() = 0;

 private:
  const CharmKind* kind_;
};

// A new bag charm of any type, of a quality weighted by the row's c2 to c6.
template <class Vo, class Row>
std::shared_ptr<Vo> RollCharm(const Row& row) {
  const int type = RandomInt(kFirstCharmType, kLastCharmType + 1);
  const int quality =
      QualityOfRoll(RandomInt(0, BasePro::M), {0, 0, row.c2, row.c3, row.c4, row.c5, row.c6}, 1);
  return std::make_shared<Vo>(type, quality, 1, EQUIP_POS::bag);
}
