// The game's side of the ad SDK.
#pragma once

#include <cstdint>
#include <string>

#include "ads/advert.h"
#include "engine/sdk_ports.h"

// The identifiers of the game at the ad network, which are settings.
class AdConfigSdk : public Singleton<AdConfigSdk> {
 public:
  static const std::string& appid();
  static const std::string& MediationPosId();
  static const std::string& MediationFullPosId();
  static const std::string& MediationMPosId();

  // Starts the SDK.
  void RestAppId();
  // None of our platforms asks the player about tracking.
  void CheckIDFA() {}
};

// What the network may learn about the player. The SDK's own defaults are in force at present.
struct AdPrivacy {
  bool personalAds = false;
  bool location = false;
  bool adult = false;
  bool programmaticAds = false;
  bool phoneState = false;
  bool wifiState = false;
  bool externalStorage = false;
};

// Loads and shows videos, and decides which count as watched.
class RewardVideoSdk : public Singleton<RewardVideoSdk>, AdLoadListener, AdShowListener {
 public:
  // Seconds for which a cached video can be shown.
  static constexpr int kCacheSeconds = 3000;

  void Init();
  void LoadExpressRewardAd(AdPlayType kind);
  void ShowExpressRewardAd(AdPlayType kind);
  // Also drops a video that has expired.
  static bool IsLoaded();
  // The SDK frees its videos itself.
  void DisposeAds() {}
  static AdPrivacy BuildPrivacy() { return {}; }

  static inline int isClickAd = 0;
  static inline bool _isLoaded = false;
  static inline bool isCompleted = false;

 private:
  void OnLoadError(int code, const std::string& message) override;
  void OnLoaded() override;
  void OnCached() override;

  void OnShown() override;
  void OnShowFailed(const std::string& message) override;
  void OnFillFailed(const std::string& message) override;
  void OnRenderFailed() override {}
  void OnBarClick() override;
  void OnSkipped() override;
  void OnVideoComplete() override;
  void OnVideoError(int code, const std::string& message) override;
  void OnRewardVerify(bool verified) override;
  void OnRewardVerifyFailed(const std::string& message) override;
  void OnClose() override;

  // Loads asked for while a video was cached.
  int errorCount = 0;
  int64_t loadTime = 0;
};
