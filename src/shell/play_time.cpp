/*
 * Ties two SDKs to the course of play. Init sets up the play-time SDK and a delayed start of the
 * analytics; the start of play then triggers the user check, whose verdict arrives in OnVerdict
 * and either quits the game or lets it go on. AnalyticsInit can be reached from the timer or from
 * LoginHandler.
 */
#include "shell/play_time.h"

#include <fmt/core.h>

#include "config/config_manager.h"
#include "core/controller.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "engine/sdk_ports.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

// 360,000 ms are six minutes.
constexpr int kAnalyticsDelayMs = 360'000;
// Seconds of play after which the analytics start without that delay.
constexpr int kSettledPlayer = 3600;
constexpr int kOldestMinor = 17;
constexpr int kMinorCheckMs = 5000;

}  // namespace

const std::string& PlayTimeSdkModel::client_ID() { return Setting("sdk_client_id"); }

void PlayTimeSdkModel::Init() {
  TimerModel::Timer(kAnalyticsDelayMs).Event_Time.Add(this, &PlayTimeSdkModel::AnalyticsInit);
  Log("防沉迷初始化");
  startOfPlay.Add(this, &PlayTimeSdkModel::LoginHandler);
  Sdks::playTime->Init({.clientId = client_ID(),
                        .limitsTime = true,
                        .limitsPayment = false,
                        .offersAccountSwitch = false,
                        .onVerdict = [this](int code) { OnVerdict(code); },
                        .onError = [](const std::string&) {}});
}

void PlayTimeSdkModel::LoginHandler() {
  Sdks::playTime->CheckUser(/*storeLogin=*/false, ConfigManager::localKey);
  // The rounded seconds must exceed the limit: 3600.4 rounds to 3600 and waits for the timer,
  // while 3601 starts the analytics at once.
  if (RoundToInt(GameMould::SecondsPlayed()) > kSettledPlayer) AnalyticsInit();
  Log("开始验证防沉迷：" + ConfigManager::localKey);
}

void PlayTimeSdkModel::AnalyticsInit() {
  if (SaveDataModel::data_stat == 0) {
    Sdks::analytics->Init(client_ID(), Setting("store_channel"), "gameVersion", /*mainland=*/true);
  }
  // Makes the timer's call a one-off, even when data_stat kept the SDK from starting. The interval
  // must match the one used in Init, as it picks the timer.
  TimerModel::Timer(kAnalyticsDelayMs).Event_Time.Remove(this, &PlayTimeSdkModel::AnalyticsInit);
}

void PlayTimeSdkModel::OnTimer() {
  const int remaining = Sdks::playTime->RemainingTime();
  // Zero still lets the game run; only a negative remainder ends it.
  if (remaining >= 0) return;
  Log(fmt::format("未成年剩余时间：{0}", remaining));
  Ports::system->Quit();
}

void PlayTimeSdkModel::OnVerdict(int code) {
  Log(fmt::format("防沉迷验证结果：{0}", code));
  if (code == PlayTimeSdk::kLoggedOut || code == PlayTimeSdk::kCheckAbandoned) {
    return Ports::system->Quit();
  }
  if (code != PlayTimeSdk::kMayPlay) return;
  Sdks::playTime->EnterGame();
  Log("当前玩家可以进行游戏");
  // A limit of 17 starts the five-second check, 18 does not.
  if (Sdks::playTime->AgeLimit() <= kOldestMinor) {
    TimerModel::Timer(kMinorCheckMs).Event_Time.Add(this, &PlayTimeSdkModel::OnTimer);
  }
}
