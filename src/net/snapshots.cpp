/*
 * Uploads the player's hero snapshot and fetches others, either one by nickname or a set for
 * duels. Both readers look for a refusal before they parse, then hand the data to OtherPlayerMould
 * or PkMould.
 */
#include "net/snapshots.h"

#include "config/config_manager.h"
#include "core/messages.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "net/request.h"
#include "pk/duels.h"
#include "save/save_file.h"

namespace {

// The bare word is not JSON. Parsing it in RecvPkData would throw, and the player would see no
// message, as that request has no failed handler.
bool IsRefusal(const std::string& txt) { return txt.empty() || txt == "error"; }

}  // namespace

void HeroWeb::SendData() {
  Log("/hero_up.php");
  Post("/hero_up.php",
       {UserKeyField(),
        LocalKeyField(),
        {"power", HeroMould::Ist().data->power},
        AppIdField(),
        {"data", SaveDataModel::SaveHero()}},
       {.logsReply = false});
}

void HeroWeb::LoadData(const std::string& nickname) {
  Post("/hero_load.php", {UserKeyField(), LocalKeyField(), AppIdField(), {"nick", nickname}},
       {.read = RecvData});
}

void HeroWeb::RecvData(const std::string& txt) {
  if (IsRefusal(txt)) return MessageModel::Show("玩家数据不存在");
  OtherPlayerMould::LoadedData(SaveDataModel::ParseHero(txt));
}

void HeroWeb::PkDataList() {
  const std::string ts = TimeStamp();
  Post("/pkdata.php",
       {UserKeyField(),
        LocalKeyField(),
        {"nick", ConfigManager::nickname},
        {"ts", ts},
        {"level", HeroMould::HeroLev()},
        {"mkey", Signature({ConfigManager::localKey, ts})},
        AppIdField()},
       {.read = RecvPkData});
}

void HeroWeb::RecvPkData(const std::string& txt) {
  if (IsRefusal(txt)) return MessageModel::Show("无效数据");
  // The reply's "res" means nothing to the game.
  PkMould::FillSlots(Json::Parse(txt));
  // Runs after the slots are filled, so that it works on the new data; a JsonError above skips it.
  PkMould::UpdateData();
}
