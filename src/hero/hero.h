#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/attribute_block.h"
#include "core/event.h"
#include "core/singleton.h"
#include "equipment/skills.h"

// A hero, the player's or an opponent's. The inherited attributes are the final ones.
struct HeroVo : BasePro {
  // What a point gives is its share below, times PPR.
  static constexpr int PPR = 20;
  static constexpr float kHealthShare = 2.5F;
  static constexpr float kAttackShare = 0.5F;
  static constexpr float kDefenceShare = 0.15F;
  static constexpr float kSpeedShare = 0.1F;
  static int FromPoints(int points, float share);

  explicit HeroVo(int lv = 1);

  const BasePro& LvBasic();
  void Calculate();

  // These three are for the player's hero only: they raise HeroMould's events.
  void AddExp(int64_t val);
  void AssignFp(int toPhy, int toStr, int toAgi);
  void AssignReset();

  std::string name;
  int level;
  // 0 is the boy, anything else the girl.
  int body = 0;
  int64_t exp = 0;
  int64_t exp_lim;
  // Free potential points, and those assigned.
  int fp = 0;
  int fp_phy = 1;
  int fp_str = 1;
  int fp_agi = 1;
  int power = 0;

  BasePro basic;
  BasePro equipPro;
  BasePro ringPro;
  // The fighting pet and the medal themselves, so that a change in them shows at the next
  // Calculate. Either may be none.
  std::shared_ptr<const BasePro> petPro;
  std::shared_ptr<const BasePro> medalPro;
  // Beast souls.
  BasePro xianPro;
  // Relics.
  BasePro godPro;
  EquipSkillVo equipSkill;
};

// Owns the player's hero and keeps it up to date with everything that strengthens it.
class HeroMould : public Singleton<HeroMould> {
 public:
  HeroMould();

  static int HeroLev() { return Ist().data->level; }
  // At the start of play.
  void Init();
  void Update_Hero_HM();
  void LevelUp_HM();
  static void Event_AddExp_HM() { crgEvent_AddExp.Invoke(); }
  void ChangeFigure(int type);
  // Resets the points for GameMould::RESET_GEM gems. False when that is refused.
  bool BuyPointReset();

  void EquipChange();
  void RingChange();
  void PetChange();
  void MedalChange();
  void XianHunChange();
  void PetEquipChange();

  // Never none. Loading a save replaces it.
  std::shared_ptr<HeroVo> data = std::make_shared<HeroVo>(1);

  static inline EventType<> crgEvent_update;
  static inline EventType<> crgEvent_LevelUp;
  // Experience changed and the level did not.
  static inline EventType<> crgEvent_AddExp;
  static inline EventType<> crgEvent_ChangeFigure;

 private:
  // Until then the hero is only being put together, and a rise in power is no news.
  bool playing_ = false;
};
