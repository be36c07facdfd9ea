// The vendor services that a store build links in. src/platform has a stand-in for each.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"

struct AdUnit {
  std::string placement;
  PixelSize imageSize;
  std::string rewardName;
  int rewardAmount = 0;
  std::string userId;
  std::string mediaExtra;
  bool expressIfPossible = false;
  bool muted = false;
};

class AdLoadListener {
 public:
  virtual ~AdLoadListener() = default;
  virtual void OnLoadError(int code, const std::string& message) = 0;
  virtual void OnLoaded() = 0;
  // Only now can the video be shown.
  virtual void OnCached() = 0;
};

class AdShowListener {
 public:
  virtual ~AdShowListener() = default;
  virtual void OnShown() = 0;
  virtual void OnShowFailed(const std::string& message) = 0;
  virtual void OnFillFailed(const std::string& message) = 0;
  virtual void OnRenderFailed() = 0;
  virtual void OnBarClick() = 0;
  virtual void OnSkipped() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError(int code, const std::string& message) = 0;
  virtual void OnRewardVerify(bool verified) = 0;
  virtual void OnRewardVerifyFailed(const std::string& message) = 0;
  virtual void OnClose() = 0;
};

// Listeners are called on the main thread, and never from within Load or Show.
class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void Start(const std::string& starter, const std::string& appId) = 0;
  virtual void Load(const AdUnit& unit, AdLoadListener& listener) = 0;
  virtual void Show(AdShowListener& listener) = 0;
  // What the last video earned, as the network writes it. May throw std::exception.
  virtual std::optional<std::string> Ecpm() = 0;
  virtual void Toast(const std::string& text) = 0;
};

// Limits how long minors may play.
class PlayTimeSdk {
 public:
  struct Setup {
    std::string clientId;
    bool limitsTime = false;
    bool limitsPayment = false;
    bool offersAccountSwitch = false;
    std::function<void(int code)> onVerdict;
    std::function<void(const std::string& message)> onError;
  };

  static constexpr int kMayPlay = 500;
  static constexpr int kLoggedOut = 1000;
  static constexpr int kCheckAbandoned = 9002;

  virtual ~PlayTimeSdk() = default;
  virtual void Init(Setup setup) = 0;
  virtual void CheckUser(bool storeLogin, const std::string& userId) = 0;
  virtual void EnterGame() = 0;
  virtual int AgeLimit() const = 0;
  virtual int RemainingTime() const = 0;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Init(const std::string& clientId, const std::string& channel,
                    const std::string& version, bool mainland) = 0;
};

// The platform fills these in before the first scene loads.
struct Sdks {
  static inline AdSdk* ads = nullptr;
  static inline PlayTimeSdk* playTime = nullptr;
  static inline AnalyticsSdk* analytics = nullptr;
};
