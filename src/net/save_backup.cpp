/*
 * Uploads the save, and restores a backup in four steps: ask with the transfer key, read the path
 * from the reply, download the file, report completion. Each step starts from the successful
 * outcome of the one before it, and the transfer key travels along in the captures. The save on
 * disk is touched only after IsValidSave has accepted the download.
 */
#include "net/save_backup.h"

#include <fmt/core.h>

#include "config/config_manager.h"
#include "core/alert.h"
#include "engine/ports.h"
#include "net/request.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

Form TransferForm(const std::string& trankey) {
  return {UserKeyField(), {"trankey", trankey}, AppIdField(), VersionField()};
}

void ReportNoBackup() { Alert::Show("数据不存在", "确定", "取消"); }

// An error page or half a download must not cost the player the save that is there.
bool ReplaceSave(const std::string& txt) {
  if (SaveDataModel::Ist().IsValidSave(txt)) {
    return SaveDataModel::SaveTxtFile(SaveDataModel::game_file, txt);
  }
  LogWarning("The downloaded backup is not a save.");
  return false;
}

}  // namespace

void SaveDataWeb::SendData(int tran) {
  std::string data = SaveDataModel::last_sd;
  std::string localKey = ConfigManager::localKey;
  // With no text in last_sd, the file itself is sent. The local key then comes from the file too,
  // so that key and data belong together.
  if (data.empty()) {
    data = SaveDataModel::RealTxtFile(SaveDataModel::game_file).bytes;
    try {
      localKey = Json::Parse(data).Require("lkey").AsString();
    } catch (const JsonError& error) {
      // Text that does not parse, or has no lkey, ends the upload before anything is posted.
      return LogWarning(fmt::format("There is no save to back up: {0}", error.what()));
    }
  }
  Post("/player_up.php",
       {UserKeyField(), {"lskey", localKey}, AppIdField(), {"tran", tran}, {"data", data}},
       {.read = tran > 0 ? RecvData : nullptr});
}

// No key is used, but the parsing lets a malformed reply to a transfer be logged as an error.
void SaveDataWeb::RecvData(const std::string& txt) { WalkReply(txt, {}); }

void Server::Load_data_post(const std::string& trankey) {
  Form form = TransferForm(trankey);
  form.emplace_back("mk", Signature({ConfigManager::UsKey(), trankey}));
  Post(LoadUrl, form,
       {.read = [trankey](const std::string& txt) { Load_data_back(txt, trankey); }});
}

void Server::Load_data_back(const std::string& txt, const std::string& trankey) {
  int res = 0;
  std::string path;
  const auto tell = [](const Json& msg) { Alert::Show(msg.AsString()); };
  WalkReply(txt, {{"res", res}, {"msg", tell}, {"vs", path}});
  // Any other res ends the restore here. The path gets its leading slash now: a vs of "a/b.txt" is
  // fetched from the base address plus "/a/b.txt".
  if (res == 1) Load_data_login("/" + path, trankey);
}

void Server::Load_data_login(const std::string& path, const std::string& trankey) {
  const auto restore = [trankey](const std::string& txt) {
    Log(fmt::format("数据大小：{0}", txt.size()));
    // Completion is reported only after the new file is in place; a refused download leaves the
    // game state alone and the transfer key unreported.
    if (!ReplaceSave(txt)) return ReportNoBackup();
    GameMould::gameState = GameState::kAwaitingRestart;
    Tran_complete_Post(trankey);
    // Added before the dialog is shown, so that it is there for the click. The AlertType is
    // ignored, so either button quits.
    Alert::crgEvent_onclick.Add([](AlertType) { Ports::system->Quit(); });
    Alert::Show("存档下载完成，请重新启动游戏", "确定", "取消");
  };
  Download(path, {.read = restore, .logsReply = false, .failed = ReportNoBackup});
}

void Server::Tran_complete_Post(const std::string& trankey) {
  Log(SURL() + LoadOverUrl);
  const auto logLength = [](const std::string& txt) {
    Log(fmt::format("{0}返回内容长度{1}", LoadOverUrl, txt.size()));
  };
  Post(LoadOverUrl, TransferForm(trankey), {.read = logLength, .logsReply = false});
}
