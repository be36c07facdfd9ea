#pragma once

#include <cstdint>

#include "core/event.h"
#include "core/singleton.h"

// The player's choices: two sound switches in the preferences, and two values in the save.
class SettingMould : public Singleton<SettingMould> {
 public:
  static void Init();
  static void SoundChange(bool value);
  static void SoundBattleChange(bool value);
  static void SellChange(int color);
  // Asks the store for a review, once for an installation.
  static void AppStoreCommnet();

  // Music and interface sounds.
  static inline bool SoundPlay = true;
  static inline bool SoundBattlePlay = true;
  static inline int auto_crate_adv = 0;
  // Unix time from which the hero may be renamed again.
  static inline int64_t name_time = 0;
  static inline int sell_equip_color = -1;
  static inline int auto_elite = 0;
  static inline EventType<> crgEvent_update;
};
