#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/attribute_block.h"
#include "core/event.h"
#include "core/singleton.h"

// The honour medal, whose levels are bought with prestige.
class MedalVo : public BasePro {
 public:
  // A medal with the stats of that level.
  static std::shared_ptr<MedalVo> OfLevel(int lv);
  // 0 to 5.
  static int IconType(int lv);

  void Config(int lv);
  void Calculate();
  bool CheckUpLevel() const;
  void UpLevel();

  std::string GetAttrString(std::string_view space = "    ", int default_color = 1,
                            int sp_color = 1) const;
  std::string GetSpString(std::string_view space, int default_color) const;

  int level = 0;
  // Prestige for the next level.
  int lim_exp = 10;
  // It belongs to another player.
  bool other = false;
};

class MedalMould : public Singleton<MedalMould> {
 public:
  void PutData(std::shared_ptr<MedalVo> medal);
  // Raises the event even when the medal stays as it is.
  void UpLevel(MedalVo& medal);

  std::shared_ptr<MedalVo> data = MedalVo::OfLevel(0);
  static inline EventType<> crgEvent_DataChange;
};
