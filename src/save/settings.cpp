/*
 * Applies the player's choices and passes them on: sound switches go to the preferences at once,
 * while the sale colour is announced by an event.
 */
#include "save/settings.h"

#include "config/config_manager.h"
#include "core/sound.h"
#include "core/store_review.h"
#include "engine/ports.h"

namespace {

constexpr const char* kSoundKey = "SoundPlay";
constexpr const char* kBattleSoundKey = "SoundBattlePlay";

}  // namespace

void SettingMould::Init() {
  // Goes through the setter so that the music is muted to match. A switch never stored counts as
  // 1, which is on.
  SoundChange(Ports::preferences->GetInt(kSoundKey, 1) > 0);
  SoundBattleChange(Ports::preferences->GetInt(kBattleSoundKey, 1) > 0);
}

void SettingMould::SoundChange(bool value) {
  SoundPlay = value;
  MusicBase::Mute(!value);
  Ports::preferences->SetInt(kSoundKey, value ? 1 : 0);
}

void SettingMould::SoundBattleChange(bool value) {
  SoundBattlePlay = value;
  Ports::preferences->SetInt(kBattleSoundKey, value ? 1 : 0);
}

void SettingMould::SellChange(int color) {
  sell_equip_color = color;
  crgEvent_update.Invoke();
}

void SettingMould::AppStoreCommnet() {
  if (ConfigManager::AppScore() != 0) return;
  Log("弹窗评分");
  StoreKitMgr::Ist().GoToCommnet(1);
  // Marks the request as made; a score other than 0 ends later calls at the first line.
  ConfigManager::SetAppScore();
}
