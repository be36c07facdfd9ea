#pragma once

#include "charms/inventory.h"
#include "core/growth.h"
#include "core/singleton.h"

// A beast soul (神兽之魂). Every quality step beyond the top one is a star.
class XianHunVo final : public Charm, public std::enable_shared_from_this<XianHunVo> {
 public:
  static constexpr CharmKind kKind = {
      .goodsId = 30,
      .bagSize = 120,
      .maxLevel = GD::MAX_XLV,
      .levelCost = GD::XianHunExp,
      .names = {"青龙之魂", "白虎之魂", "朱雀之魂", "玄武之魂", "麒麟之魂"},
      .notBetterToast = "当前已出战了更高品质的神兽之魂！",
      .brokenToast = "获得{0}神兽丹",
  };

  XianHunVo(int soulType, int quality, int lv, EQUIP_POS place);

  void Calculate() override;
  std::optional<int> BreakValue() const override;

  // 0 when a star can be gained; 1 below the top quality, 2 at the last star, 3 with nothing to
  // eat.
  int Check_UpQua() const;
  // Eats a starless bag soul of the same type and the top quality.
  bool UpQua();

  // The type's percent bonus at a quality, in 1/10000.
  static int PerVal(int quality);
  static int Qstar(int quality);
  // The beast pills that the soul breaks down into.
  int StoneNum() const { return ByQuality(qua, {100, 200, 500, 1000, 2000, 0}); }
  int Star() const { return qua > kTopQuality ? qua - kTopQuality : 0; }

  std::string GetAttrString(std::string_view space = {},
                            COLOR_TYPE default_color = COLOR_TYPE::green,
                            COLOR_TYPE sp_color = COLOR_TYPE::green) const;
  std::string GetSpString(std::string_view space, COLOR_TYPE default_color) const;

  // The share of the attributes that comes from the quality.
  BasePro starVal;

 private:
  void Announce() override;
};

class XianHunMould : public CharmInventory<XianHunVo>, public Singleton<XianHunMould> {
 public:
  // Bag souls of exactly that type and quality.
  int CountNum(int type, int qua) const;
  // Removes the last `num` of them, or none if there are fewer.
  bool DelNum(int type, int qua, int num);
};
