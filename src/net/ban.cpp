#include "net/ban.h"

#include "core/timers.h"
#include "engine/ports.h"
#include "net/request.h"
#include "save/save_file.h"

void CheatContrl::CrateLoginEvnt() {
  // An uneven period, so that the exit does not give away which reply caused it.
  const int seconds = RandomInt(95, 125);
  TimerModel::Timer(seconds * 1000).Event_Time.Add(this, &CheatContrl::CheckState);
}

void CheatContrl::CheckState() {
  if (SaveDataModel::banTime <= 0) return;
  SaveDataModel::Ist().SaveGame();
  Ports::system->Quit();
}

void UnBanWeb::SendData() {
  Post("/player_unban.php", {UserKeyField(), LocalKeyField(), AppIdField()}, {.read = RecvData});
}

void UnBanWeb::RecvData(const std::string& txt) {
  const auto keep = [](const Json& key) { Ports::preferences->SetString("UnBan", key.AsString()); };
  WalkReply(txt, {{"unban", keep}});
}
