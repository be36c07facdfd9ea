/*
 * Loads the configuration tables once, then creates the game key and the player code. The user key
 * is kept apart from these: it lives in the preferences and is created when first asked for. The
 * remaining functions shorten or mask the player code, store the score flag and read configuration
 * assets.
 */
#include "config/config_manager.h"

#include "config/tables.h"
#include "core/digest.h"
#include "engine/ports.h"

namespace {

constexpr const char* kUserKey = "usKey";
constexpr const char* kScoreKey = "appScore";

std::string Draw(std::string_view alphabet, int length) {
  std::string key;
  for (int i = 0; i < length; ++i) {
    // RandomInt excludes its upper bound, so the index stays inside the alphabet.
    key += alphabet[static_cast<size_t>(RandomInt(0, static_cast<int>(alphabet.size())))];
  }
  return key;
}

}  // namespace

bool ConfigManager::Init() {
  if (isInit) return tablesLoaded_;
  // Set before loading, so a failed load is not retried; later calls return false again.
  isInit = true;
  tablesLoaded_ = ConfigData::LoadConfig();
  if (!tablesLoaded_) return false;
  localKey = RandKey(8);
  pKey = NewPlayerCode();
  return true;
}

std::string ConfigManager::RandKey(int len) { return Draw(CODE, len); }

std::string ConfigManager::RandKey2(int len) { return Draw(CODE2, len); }

std::string ConfigManager::NewPlayerCode() {
  // Drawn in its own statement because C++ does not fix the order in which the operands of + are
  // evaluated.
  const std::string firstGroup = RandKey2(5);
  return "1CR-" + firstGroup + "-" + RandKey2(5);
}

const std::string& ConfigManager::UsKey() {
  // An empty string counts as no key, both in memory and in the preferences.
  if (usKey.empty()) usKey = Ports::preferences->GetString(kUserKey);
  if (usKey.empty()) {
    usKey = RandKey(8);
    Ports::preferences->SetString(kUserKey, usKey);
  }
  return usKey;
}

void ConfigManager::ResetUserKey() {
  localKey = RandKey(8);
  usKey.clear();
  // The stored copy must go as well, or UsKey would read the old key back.
  Ports::preferences->SetString(kUserKey, "");
  UsKey();
}

std::string ConfigManager::ShowPkey() {
  // Masks the sixth and seventh characters: 1CR-ABCDE-FGHIJ becomes 1CR-A**DE-FGHIJ.
  return pKey.size() < 7 ? pKey : pKey.substr(0, 5) + "**" + pKey.substr(7);
}

std::string ConfigManager::ShortPkey() {
  return pKey.size() < 5 ? pKey : pKey.substr(pKey.size() - 5);
}

int ConfigManager::AppScore() { return appScore = Ports::preferences->GetInt(kScoreKey, 0); }

void ConfigManager::SetAppScore() { Ports::preferences->SetInt(kScoreKey, 1); }

std::string ConfigManager::Encrypt(std::string_view txt) { return Md5(txt); }

std::optional<std::string> ConfigManager::ReadTxtFile(const std::string& name) {
  std::optional<std::string> text = Ports::files->ReadAsset("Config/" + name);
  if (!text) LogError("error : " + name);
  return text;
}
