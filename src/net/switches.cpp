/*
 * Asks for the switches and writes them straight into the static fields of Server as the reply is
 * walked. The version numbers stay local and only decide whether the update prompt appears.
 */
#include "net/switches.h"

#include "config/config_manager.h"
#include "engine/ports.h"
#include "net/request.h"
#include "net/server.h"
#include "net/views/update_prompt.h"
#include "save/save_file.h"

void ConfigWeb::SendData() {
  const std::string ts = TimeStamp();
  Post("/server.php",
       {{"ts", ts},
        {"uk", ConfigManager::UsKey()},
        {"lk", ConfigManager::localKey},
        VersionField(),
        AppIdField(),
        {"apk", Server::appkey},
        {"mk", Signature({ConfigManager::localKey, ts})}},
       {.read = RecvData});
}

void ConfigWeb::RecvData(const std::string& txt) {
  int required = 0;
  int latest = 0;
  int black = 0;
  // The plan is not kept, but an entry of the wrong type still throws, which ends the walk and
  // skips the version check.
  const auto dropAdPlan = [](const Json& plan) {
    for (const Json& kind : plan.Items()) kind.AsInt();
  };
  if (!WalkReply(txt, {{"fver", required},
                       {"version", latest},
                       {"sver", Server::sver},
                       {"gm", Server::gm},
                       {"vd", Server::v},
                       {"pd", Server::UpPlayer},
                       {"sd", Server::UpLoad},
                       {"qk", Server::qqKey},
                       {"black", black},
                       {"gf", Server::gf},
                       {"qo", Server::qo},
                       {"ad", dropAdPlan}})) {
    return;
  }
  if (Server::gm == 1) Ports::system->SwitchLogOn();
  // With version 5, a required 6 forces the update, while a latest 6 alone shows the prompt
  // without force. A black above 0 forces it at any version.
  const bool force = black > 0 || required > SaveDataModel::version;
  if (force || latest > SaveDataModel::version) ToUpdate::Show(ToUpdate::kNewVersion, force);
}
