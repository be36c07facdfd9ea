#include "net/snapshots.h"

#include "config/config_manager.h"
#include "core/messages.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "net/request.h"

namespace {

bool IsRefusal(const std::string& txt) { return txt.empty() || txt == "error"; }

}  // namespace

void HeroWeb::SendData() { Log("/hero_up.php"); }

void HeroWeb::LoadData(const std::string& nickname) {
  Post("/hero_load.php", {UserKeyField(), LocalKeyField(), AppIdField(), {"nick", nickname}},
       {.read = RecvData});
}

void HeroWeb::RecvData(const std::string& txt) {
  if (IsRefusal(txt)) return MessageModel::Show("玩家数据不存在");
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
  int res = 0;
  WalkReply(txt, {{"res", res}});
}
