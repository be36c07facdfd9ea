/*
 * Gives the game one entry point for each request and passes the work on to the class that builds
 * the form. Most methods only forward; the others first check a switch, the input or the age of
 * the last report. The switches come from the reply to Config, and until then their initial values
 * decide. Start asks for the announcement by itself, while the other requests wait for a caller.
 */
#include "net/server.h"

#include "core/alert.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "engine/strings.h"
#include "net/advert_report.h"
#include "net/announcement.h"
#include "net/ban.h"
#include "net/event_report.h"
#include "net/mail_requests.h"
#include "net/nickname.h"
#include "net/player_report.h"
#include "net/save_backup.h"
#include "net/snapshots.h"
#include "net/switches.h"

REGISTER_BEHAVIOUR(Server);

const std::string& Server::SURL() { return Setting("game_server"); }
// A setting that does not parse as a number gives the id 0.
int Server::APPID() { return ClampToInt(ParseInteger(Setting("app_id")).value_or(0)); }
const std::string& Server::SCODE() { return Setting("request_salt"); }
const std::string& Server::qqNum() { return Setting("support_group_number"); }

void Server::Notice() { NoticeWeb::SendData(); }

void Server::Config() {
  loginTime = static_cast<float>(Engine::GameTime());
  ConfigWeb::SendData();
}

bool Server::Reg(const std::string& name) {
  if (name.empty()) {
    Alert::Show("请输入名字");
    return false;
  }
  // A name of 20 characters passes and one of 21 is refused.
  if (CountCharacters(name) > kLongestName) {
    Alert::Show("不能超过20字符");
    return false;
  }
  RegWeb::SendData(name);
  // True means only that the request was started; the verdict comes later through the events of
  // RegWeb.
  return true;
}

void Server::Player_data() {
  if (UpPlayer > 0) PlayerDataWeb::SendData();
}

void Server::Check_UpData() {
  constexpr int kStaleSeconds = 600;
  // After a reply at 1000, a check at 1600 does nothing and one at 1601 sends. Before the first
  // reply last_time is 0, so a check sends at once.
  if (SafeSub(TimerModel::NowTime(), PlayerDataWeb::last_time) > kStaleSeconds) Player_data();
}

void Server::UpHero() {
  if (UpLoad > 0) HeroWeb::SendData();
}

void Server::LoadHero(const std::string& nickname) { HeroWeb::LoadData(nickname); }

void Server::UpSaveData() {
  if (UpLoad > 0) SaveDataWeb::SendData(0);
}

// Does not look at UpLoad: a move to another device goes out even while routine uploads are off.
void Server::TranUpData() { SaveDataWeb::SendData(1); }

void Server::Logger(LOG_TYPE type, int value, const std::string& msg) {
  if (UpPlayer > 0) LoggerWeb::SendData(type, value, msg);
}

void Server::FlashMail() { MailWeb::SendData(); }
void Server::RecvMail(int id) { MailWeb::RecvMail(id); }
void Server::Pkdata() { HeroWeb::PkDataList(); }
void Server::Unban() { UnBanWeb::SendData(); }
void Server::Load_data(const std::string& trankey) { Load_data_post(trankey); }

void Server::Adv_login(int playState, int type, int click, const std::string& cpm) {
  AdvertWeb::SendData(playState, type, click, cpm);
}
