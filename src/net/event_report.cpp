/*
 * Sends one event record as a signed form. No reader is given, so the body of the reply is neither
 * used nor logged.
 */
#include "net/event_report.h"

#include "config/config_manager.h"
#include "engine/numbers.h"
#include "hero/hero.h"
#include "net/request.h"
#include "save/wallet.h"

void LoggerWeb::SendData(LOG_TYPE type, int value, const std::string& msg) {
  // The type and the value become text once, so that the signature covers the very strings that
  // are sent.
  const std::string kind = std::to_string(static_cast<int>(type));
  const std::string number = std::to_string(value);
  Post("/logger.php",
       {{"uk", ConfigManager::UsKey()},
        {"lk", ConfigManager::localKey},
        {"name", ConfigManager::nickname},
        {"t", kind},
        {"v", number},
        {"p", HeroMould::Ist().data->power},
        {"m", msg},
        {"ts", RoundToInt(GameMould::SecondsPlayed())},
        VersionField(),
        {"mkey", Signature({ConfigManager::localKey, kind, number})},
        AppIdField()},
       {.logsReply = false});
}
