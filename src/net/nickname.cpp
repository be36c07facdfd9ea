/*
 * Registers a nickname and applies it locally once the server accepts it. SendData carries the
 * name along in its callback, because RecvData takes it from there and not from the reply.
 */
#include "net/nickname.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/strings.h"
#include "net/request.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "save/wallet.h"

namespace {

void TakeName(const std::string& name) {
  // This test must come before the new name is stored below, or a first name would be charged too.
  if (!ConfigManager::nickname.empty()) {
    GameMould& wallet = GameMould::Ist();
    // The cost is capped at what the wallet holds: at a price of 50, a wallet of 30 gems pays 30.
    wallet.Cost_Gem(std::min(GameMould::NAME_GEM, wallet.gem.Num()));
    SettingMould::name_time = SafeAdd(TimerModel::NowTime(), GameMould::NAME_TIME);
  }
  ConfigManager::nickname = name;
  SaveDataModel::Ist().SaveGame();
  Server::Player_data();
}

}  // namespace

std::string ShownNickname(std::string_view nickname) {
  std::string name(FirstCharacters(nickname, Server::kLongestName));
  // The byte is taken as unsigned because the bytes of a multi-byte character can be negative as
  // plain char, and would then be replaced as well.
  std::ranges::replace_if(
      name, [](unsigned char byte) { return byte < ' '; }, ' ');
  return name;
}

void RegWeb::SendData(const std::string& name) {
  const std::string ts = TimeStamp();
  Post("/reg.php",
       {UserKeyField(),
        LocalKeyField(),
        {"name", name},
        {"ts", ts},
        {"mkey", Signature({ConfigManager::localKey, ts})},
        AppIdField()},
       {.read = [name](const std::string& txt) { RecvData(txt, name); },
        .failed = [] { Event_Reg_Failed.Invoke(); }});
}

void RegWeb::RecvData(const std::string& txt, const std::string& name) {
  const auto verdict = [&name](const Json& res) {
    if (res.AsInt() == 1) TakeName(name);
  };
  const auto toast = [](const Json& msg) { MessageModel::Show(msg.AsString()); };
  // A JsonError thrown here skips the line below; the failed handler from SendData then raises
  // Event_Reg_Failed instead.
  const bool read = WalkReply(txt, {{"res", verdict}, {"msg", toast}});
  (read ? Event_Reg_OK : Event_Reg_Failed).Invoke();
}
