#pragma once

#include <cstdint>
#include <functional>

#include "core/controller.h"
#include "core/json.h"

class AdShopView;
class View;

// Gifts of gems that are filled up at 00:00 and at 12:00. Times are Unix seconds.
class GemCrateMould : public Singleton<GemCrateMould> {
 public:
  static constexpr int GEM = 100;
  // Seconds between two claims.
  static constexpr int PLAY_CD = 60;
  // Gifts after a refill.
  static constexpr int TS = 5;
  static constexpr int kVideoRate = 5;

  static void Init();
  static void OnTimer();
  static bool CanClaim();
  static bool OpenGemCrate_GB(int rate);
  static void ClaimAfterVideo();

  // Gifts left.
  static inline int gem_ts = 0;
  // The next refill.
  static inline int64_t gem_cd = 0;
  // The end of the pause after a claim.
  static inline int64_t gem_play_cd = 0;
  static inline EventType<> crateEvent_update;
};

// Crates that each pay half an hour of idle income at once. Times are Unix seconds.
class FastCrateMould : public Singleton<FastCrateMould> {
 public:
  // Seconds between two claims.
  static constexpr int PLAY_CD = 120;
  // The most that can be held.
  static constexpr int NUM = 10;
  // Seconds between two crates.
  static constexpr int NUM_CD = 7200;
  static constexpr int kVideoRate = 3;

  static void Init();
  static void OnTimer();
  static bool CanClaim();
  static bool Get_Reward_FB(int rate);
  // Plays the video, if there is a crate to open with it.
  static void PlayVideo(std::function<void()> watched);

  static inline int num = 0;
  // When the next crate arrives; 0 until the first second of play.
  static inline int64_t cd = 0;
  // The end of the pause after a claim.
  static inline int64_t play_cd = 0;
  static inline EventType<> crateEvent_update;
};

// The section "GB".
class GemCrateSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

// The section "FB".
class FastCrateSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

class FuliContler : public BaseContrl<FuliContler> {
 public:
  void Init() { startOfPlay.Add(this, &FuliContler::CrateLoginEvnt); }
  void CrateLoginEvnt();
  void OpenFuliView();
  // The fast crates alone, as the battle screen offers them.
  void OpenFastCrateView();

 private:
  CachedWindow<AdShopView> view{"UI/AdShop/AdshopView"};
  CachedWindow<View> fastCrateView_{"UI/Battle/FastCrateWindow"};
};
