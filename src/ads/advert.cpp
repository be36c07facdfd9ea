/*
 * Carries a request for a video through to its reward. PlayFor stores the reward, and Play either
 * waits behind the overlay or raises Event_PlayAdvert. The SDK side answers through LoadComplete,
 * TurnNext and DelayPlayEnd; PlayEnd pays if the video was watched, clears the reward and loads
 * the next video.
 */
#include "ads/advert.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/reward_video.h"
#include "ads/views/loading_overlay.h"
#include "core/controller.h"
#include "core/timers.h"
#include "engine/ports.h"
#include "save/settings.h"
#include "save/wallet.h"

namespace {

constexpr int kStartUpSeconds = 6;
constexpr int kLoadSeconds = 10;
constexpr double kPreloadBeforeSeconds = 1800;
constexpr int kRewardDelayMs = 100;

}  // namespace

void AdvertModel::Init() {
  // Comes first so that the SDK side is subscribed before a load is requested.
  RewardVideoSdk::Ist().Init();
  Log("Init_AD");
  TimerModel::Timer(1000).Event_Time.Add(this, &AdvertModel::OnTimer);
  play_adv_cd = kStartUpSeconds;
  if (GameMould::startTime < kPreloadBeforeSeconds || GameMould::adv_num > 0) {
    startOfPlay.Add(this, &AdvertModel::LoadAdvert);
  }
}

void AdvertModel::PlayFor(AdvertType reason, std::function<void()> reward) {
  ClearEvent();
  Event_AdvertOk.Add(std::move(reward));
  Play(reason);
}

void AdvertModel::Play(AdvertType reason) {
  type = reason;
  if (play_adv_cd > 0) return WaitForLoad();
  if (!IsReadly() || isPlaying) return;
  Event_PlayAdvert.Invoke(GetAdvertPlayType());
}

bool AdvertModel::IsReadly() {
  if (RewardVideoSdk::IsLoaded()) return true;
  Log("isReady:False");
  LoadAndPlay();
  return false;
}

void AdvertModel::OnTimer() {
  play_adv_cd = SafeSub(play_adv_cd, 1);
  adv_ts = std::max(adv_ts, TimerModel::Today());
}

void AdvertModel::LoadAdvert() {
  count = 0;
  isLoadAndPlay = false;
  // While these 10 seconds run, Play waits instead of starting a second load.
  play_adv_cd = kLoadSeconds;
  Event_LoadAdvert.Invoke(GetAdvertPlayType());
}

void AdvertModel::LoadAndPlay() {
  LoadAdvert();
  WaitForLoad();
}

AdPlayType AdvertModel::GetAdvertPlayType() {
  count %= adPlanList.size();
  return adPlanList[count];
}

void AdvertModel::LoadComplete(AdPlayType /*kind*/) {
  // Must precede Play, which would otherwise take the load as unfinished and wait again.
  play_adv_cd = 0;
  AdLoadAndPlay::Ist().SetActive(false);
  if (isLoadAndPlay) Play(type);
  isLoadAndPlay = false;
}

void AdvertModel::TurnNext() {
  // With one kind in the plan, the first failure already brings `count` to 1 and ends the attempt.
  if (++count < adPlanList.size()) {
    Log(fmt::format("第{0}次请求广告", count));
    return Event_LoadAdvert.Invoke(GetAdvertPlayType());
  }
  play_adv_cd = 0;
  count = 0;
  // A failed load that no request waits for passes without a message.
  if (!isLoadAndPlay) return;
  Log("请求广告关闭");
  AdLoadAndPlay::Ist().ShowMsg();
}

void AdvertModel::DelayPlayEnd(bool complete) {
  isCom = complete;
  TimerModel::Delay(kRewardDelayMs)->Event_Time.Add([this] { PlayEnd(isCom); });
}

void AdvertModel::PlayEnd(bool complete) {
  if (complete) {
    Event_AdvertOk.Invoke();
    GameMould::adv_num = SafeAdd(GameMould::adv_num, 1);
  }
  // Also runs after an unwatched video, so that its reward cannot be paid by a later one.
  ClearEvent();
  SettingMould::SoundChange(SettingMould::SoundPlay);
  isPlaying = false;
  LoadAdvert();
}

void AdvertModel::WaitForLoad() {
  isLoadAndPlay = true;
  AdLoadAndPlay::Ist().SetActive(true);
}
