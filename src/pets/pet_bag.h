#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "pets/pet.h"

struct MixVo;

// Every pet that the player owns, the fighting one included.
class PetBagMould : public Singleton<PetBagMould> {
 public:
  // The cells of the bag window. The list itself has no limit.
  static constexpr int MaxNum = 15;

  void Init() {}
  void AddData(const std::shared_ptr<PetBagVo>& vo);
  void SetData(PetList pets);
  const std::shared_ptr<PetBagVo>& GetCurrentVo() const { return currentVo; }
  // How many pets are not fighting.
  int BagNum() const;

  // Takes only the pets of a reward list.
  void Add_List_GM(const std::vector<MixVo>& rewards);

  void FightPet(const std::shared_ptr<PetBagVo>& vo);
  // These two also show the new pet. A random pet's aptitude follows the fighting pet's star.
  void AddRandomPet(int type);
  void LikedPet(int type, int zz);
  // Releases a pet. Returns the advancement pills it gave; 0 when it cannot be released.
  int SellPet_PB(const std::shared_ptr<PetBagVo>& vo);

  static std::string GetSpecialStr(const PetBagVo& pvo);

  PetList list;
  // Never none: a blank entry until a pet is fielded.
  std::shared_ptr<PetBagVo> currentVo = std::make_shared<PetBagVo>(0, 0);
  // Another pet was fielded.
  static inline EventType<> crgEvent_DataChange;
  static inline EventType<> crgEvent_changeList;
};
