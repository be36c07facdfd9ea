#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "equipment/equipment.h"
#include "equipment/skills.h"
#include "equipment/slots.h"

class MedalVo;
class PetEquipVo;
class RingVo;
class XianHunVo;
struct HeroVo;
struct PetVo;

// Another player's hero, with everything that it had in use.
class OtherPlayerVo {
 public:
  OtherPlayerVo();

  // Works out the hero's attributes. Call it once the record is filled.
  void UpdateHero();
  EquipSkillVo CalcEquipSkill() const;

  // The first of that type, or none.
  std::shared_ptr<EquipVo> GetEquipUsed(int type) const;
  std::shared_ptr<RingVo> GetRingUsed(int type) const;
  std::shared_ptr<PetEquipVo> GetDragonUsed(int type) const;

  // The nickname on one line, and no longer than a player can make it.
  std::string ShownName() const;

  // The owner's local key.
  std::string lk;
  std::string nickname;
  std::string signature;
  // When the snapshot was made, in Unix seconds.
  int time = 0;
  // The hero, the pet and the medal are never none.
  std::shared_ptr<HeroVo> hero;
  EquipList equip;
  ForgeList forge;
  std::vector<std::shared_ptr<RingVo>> ring;
  std::shared_ptr<PetVo> pet;
  std::shared_ptr<MedalVo> medal;
  // Beast souls.
  std::vector<std::shared_ptr<XianHunVo>> xian;
  // Relics.
  std::vector<std::shared_ptr<PetEquipVo>> petEquip;
};

using Opponent = std::shared_ptr<OtherPlayerVo>;

// Fetches one player's record by nickname.
class OtherPlayerMould : public Singleton<OtherPlayerMould> {
 public:
  static void LoadPlayerData(const std::string& nickname);
  static void LoadedData(const Opponent& vo);
  void PlayerInfo(const std::string& nickname);

  std::string player_name;
  static inline EventType<const Opponent&> crgEvent_update;

 private:
  void ShowInfo() { crgEvent_update.Remove(this, &OtherPlayerMould::ShowInfo); }
};
