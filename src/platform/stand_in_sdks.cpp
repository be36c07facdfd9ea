/*
 * Supplies local replacements for the ad, play time and analytics SDKs and puts them into the
 * ports that are still empty. Ad calls go on to the placeholder video and toast, the player check
 * is answered with permission, and the analytics start does nothing. The rest of the game reaches
 * them through Sdks, as it would the real ones.
 */
#include "platform/stand_in_sdks.h"

#include <limits>
#include <utility>

#include "engine/sdk_ports.h"
#include "platform/placeholder_toast.h"
#include "platform/placeholder_video.h"

namespace {

class PlaceholderAds : public AdSdk {
 public:
  void Start(const std::string& /*starter*/, const std::string& /*appId*/) override {}
  void Load(const AdUnit& /*unit*/, AdLoadListener& listener) override {
    PlaceholderVideo::Get().Load(listener);
  }
  void Show(AdShowListener& listener) override { PlaceholderVideo::Get().Show(listener); }
  std::optional<std::string> Ecpm() override { return "0"; }
  void Toast(const std::string& text) override { PlaceholderToast::Get().Show(text); }
};

class AdultPlayer : public PlayTimeSdk {
 public:
  void Init(Setup setup) override { setup_ = std::move(setup); }
  void CheckUser(bool /*storeLogin*/, const std::string& /*userId*/) override {
    // The verdict goes through the callback that Init stored, within this very call, so Init has
    // to come first and the caller must be ready for the answer before CheckUser returns.
    setup_.onVerdict(kMayPlay);
  }
  void EnterGame() override {}
  int AgeLimit() const override { return 18; }
  // The same largest int on each call, so the time does not run down.
  int RemainingTime() const override { return std::numeric_limits<int>::max(); }

 private:
  Setup setup_;
};

class SilentAnalytics : public AnalyticsSdk {
 public:
  void Init(const std::string& /*clientId*/, const std::string& /*channel*/,
            const std::string& /*version*/, bool /*mainland*/) override {}
};

}  // namespace

void UseStandInSdks() {
  // Sdks keeps bare pointers to these, so they are static and outlive the call.
  static PlaceholderAds ads;
  static AdultPlayer playTime;
  static SilentAnalytics analytics;
  // A port that is already filled keeps what it has, so real SDKs have to be in place before this
  // runs.
  if (!Sdks::ads) Sdks::ads = &ads;
  if (!Sdks::playTime) Sdks::playTime = &playTime;
  if (!Sdks::analytics) Sdks::analytics = &analytics;
}
