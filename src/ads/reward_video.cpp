/*
 * Connects AdvertModel's load and play events to the ad SDK. A load leads to OnCached, which marks
 * the video ready and lets a waiting request play, or to OnLoadError, which has AdvertModel try
 * the next kind or give up. While a video shows, callbacks note a click and whether it counts as
 * watched. OnClose then sends the report and hands the outcome to AdvertModel, which pays the
 * reward.
 */
#include "ads/reward_video.h"

#include <fmt/core.h>

#include <exception>

#include "ads/views/loading_overlay.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "net/advert_report.h"
#include "net/server.h"

namespace {

// The state that the report gives for a video that was closed.
constexpr int kPlayed = 2;

bool Handles(AdPlayType kind) {
  return AdvertModel::SHOW_ADVERT &&
         (kind == AdPlayType::SDK_RewardAd || kind == AdPlayType::SDK_MRewardAd);
}

std::optional<std::string> ReadEcpm() {
  try {
    return Sdks::ads->Ecpm();
  } catch (const std::exception&) {
    Log("获取ecpm异常");
    return "";
  }
}

// The whole hundreds of the network's figure.
std::string CpmOf(const std::optional<std::string>& ecpm) {
  // No figure gives "2". "1234.5" is cut to "1234" and gives "12". A whole part of up to two
  // digits, or the empty text that ReadEcpm returns after an exception, gives "1".
  if (!ecpm) return "2";
  const std::string whole = ecpm->substr(0, ecpm->find('.'));
  return whole.size() > 2 ? whole.substr(0, whole.size() - 2) : "1";
}

}  // namespace

const std::string& AdConfigSdk::appid() { return Setting("ad_app_id"); }
const std::string& AdConfigSdk::MediationPosId() { return Setting("ad_placement"); }
const std::string& AdConfigSdk::MediationFullPosId() { return Setting("ad_full_screen_placement"); }
const std::string& AdConfigSdk::MediationMPosId() { return Setting("ad_fallback_placement"); }

void AdConfigSdk::RestAppId() { Sdks::ads->Start(Setting("ad_starter"), appid()); }

void RewardVideoSdk::Init() {
  // With ads switched off nothing is subscribed here, so load and play events go unanswered.
  if (!AdvertModel::SHOW_ADVERT) return;
  AdvertModel::Event_LoadAdvert.Add(this, &RewardVideoSdk::LoadExpressRewardAd);
  AdvertModel::Event_PlayAdvert.Add(this, &RewardVideoSdk::ShowExpressRewardAd);
  AdConfigSdk::Ist().RestAppId();
}

void RewardVideoSdk::LoadExpressRewardAd(AdPlayType kind) {
  if (!Handles(kind)) return;
  if (_isLoaded) {
    Log("广告已经加载");
    // With a video in stock the first request is skipped and hides the overlay; a second one
    // brings `errorCount` to 2, goes on to a fresh load and resets the counter.
    if (++errorCount <= 1) return AdLoadAndPlay::Ist().SetActive(false);
  }
  const bool fallback = kind == AdPlayType::SDK_MRewardAd;
  if (fallback) Log("广告保底");
  errorCount = 0;
  Sdks::ads->Load(
      {.placement = fallback ? AdConfigSdk::MediationMPosId() : AdConfigSdk::MediationPosId(),
       .imageSize = {1080, 1920},
       .rewardName = "金币",
       .rewardAmount = 3,
       .userId = "user123",
       .mediaExtra = "media_extra",
       .expressIfPossible = true,
       .muted = true},
      *this);
}

void RewardVideoSdk::ShowExpressRewardAd(AdPlayType kind) {
  if (!Handles(kind)) return;
  isClickAd = 0;
  if (!_isLoaded) return Log("请先加载广告或等广告加载完成");
  // Cleared before the showing, as a cached video serves for one play.
  _isLoaded = false;
  MusicBase::Mute(true);
  Sdks::ads->Show(*this);
}

bool RewardVideoSdk::IsLoaded() {
  // A video cached at 1000 still counts at 4000 and is dropped at 4001.
  if (SafeSub(TimerModel::NowTime(), Ist().loadTime) > kCacheSeconds) {
    _isLoaded = false;
    Log("缓存失效");
  }
  return _isLoaded;
}

void RewardVideoSdk::OnLoadError(int /*code*/, const std::string& message) {
  Log("再次请求广告： " + message);
  AdvertModel::Ist().TurnNext();
}

void RewardVideoSdk::OnLoaded() { Log("广告加载成功Express"); }

void RewardVideoSdk::OnCached() {
  Log("广告缓存成功");
  // This and `loadTime` must be set before LoadComplete, which may play at once and then asks
  // IsLoaded.
  _isLoaded = true;
  loadTime = TimerModel::NowTime();
  AdvertModel::Ist().LoadComplete(AdPlayType::SDK_RewardAd);
}

void RewardVideoSdk::OnShown() { Log("广告展示"); }
void RewardVideoSdk::OnShowFailed(const std::string& message) { Log("广告展示失败：" + message); }
void RewardVideoSdk::OnFillFailed(const std::string& message) { Log("广告填充失败：" + message); }
void RewardVideoSdk::OnSkipped() { Log("广告被跳过"); }

void RewardVideoSdk::OnBarClick() {
  Log("广告被点击");
  isClickAd = 1;
}

void RewardVideoSdk::OnVideoComplete() {
  Log("广告播放完成");
  isCompleted = true;
}

// The player is not to blame for a video that breaks off.
void RewardVideoSdk::OnVideoError(int code, const std::string& message) {
  LogError(fmt::format("广告播放出错：{0} {1}", code, message));
  isCompleted = true;
}

// The network asks for a verdict only once enough was watched, so either verdict counts.
void RewardVideoSdk::OnRewardVerify(bool verified) {
  Log(fmt::format("广告奖励验证：{0}", verified));
  isCompleted = true;
}

void RewardVideoSdk::OnRewardVerifyFailed(const std::string& message) {
  Log("广告奖励验证失败：" + message);
}

void RewardVideoSdk::OnClose() {
  const std::optional<std::string> ecpm = ReadEcpm();
  Log("CPM:" + ecpm.value_or(""));
  const std::string cpm = CpmOf(ecpm);
  if (Server::gm == 1) Sdks::ads->Toast(cpm);
  AdvertModel& adverts = AdvertModel::Ist();
  AdvertWeb::SendData(kPlayed, static_cast<int>(adverts.type), isClickAd, cpm);
  adverts.DelayPlayEnd(isCompleted);
  // DelayPlayEnd has taken its own copy. Without the reset, a later video that is closed early
  // would still count as watched.
  isCompleted = false;
}
