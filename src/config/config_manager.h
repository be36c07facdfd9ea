#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"

// Loads the tables when first used, and keeps the identifiers of the player.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  static constexpr std::string_view CODE = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view CODE2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  ConfigManager() { Init(); }
  // Whether every table was accepted. Only the first call does the work.
  bool Init();

  static std::string RandKey(int len);
  static std::string RandKey2(int len);
  static std::string NewPlayerCode();
  // The key of this installation, made on first use.
  static const std::string& UsKey();
  static void ResetUserKey();
  static std::string ShowPkey();
  static std::string ShortPkey();
  static int AppScore();
  static void SetAppScore();
  static std::string Encrypt(std::string_view txt);
  static std::optional<std::string> ReadTxtFile(const std::string& name);

  // The key of this game.
  static inline std::string localKey;
  // The player code, such as 1CR-ABCDE-FGHIJ.
  static inline std::string pKey;
  static inline std::string nickname;
  static inline std::string signature;

 private:
  bool isInit = false;
  bool tablesLoaded_ = false;
  static inline std::string usKey;
  static inline int appScore = 0;
};
