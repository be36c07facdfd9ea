#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/event.h"
#include "core/singleton.h"

// What the player watches a video for.
enum class AdvertType { exp = 1, gem = 2, dun = 3, buff = 4, pt = 5, pdun = 6 };

enum class AdPlayType {
  ALT_RewardAd = 11,
  SDK_RewardAd = 21,
  SDK_FullScreenAd = 22,
  SDK_BannerAd = 23,
  // On the fallback placement.
  SDK_MRewardAd = 30,
};

// Rewarded videos. It keeps one loaded ahead, and makes a request wait when none is.
class AdvertModel : public Singleton<AdvertModel> {
 public:
  void Init();
  // Plays a video. `reward` replaces any pending one, and runs only if the video was watched.
  void PlayFor(AdvertType reason, std::function<void()> reward);

  void ClearEvent() { Event_AdvertOk.Clear(); }
  void Play(AdvertType reason);
  // When no video is ready, this also starts to load one and plays it afterwards.
  bool IsReadly();
  void OnTimer();

  void LoadAdvert();
  void LoadFalse() { LoadAdvert(); }
  void LoadAndPlay();
  AdPlayType GetAdvertPlayType();
  void LoadComplete(AdPlayType kind);
  // After a failed load: tries the next kind of the plan, or gives up.
  void TurnNext();
  void DelayPlayEnd(bool complete);
  void PlayEnd(bool complete);

  static inline EventType<AdPlayType> Event_LoadAdvert;
  static inline EventType<AdPlayType> Event_PlayAdvert;
  // Emptied whenever a video ends.
  static inline EventType<> Event_AdvertOk;
  static inline bool SHOW_ADVERT = true;
  static inline int64_t adv_ts = 0;

  bool isPlaying = false;
  // Seconds for which a load is still taken to be under way.
  int play_adv_cd = 0;
  AdvertType type = AdvertType::exp;
  // A request is waiting for the load.
  bool isLoadAndPlay = false;
  int player_time = 0;

 private:
  void WaitForLoad();

  // The kinds that are tried in turn, and the position among them.
  static constexpr std::array adPlanList = {AdPlayType::SDK_RewardAd};
  size_t count = 0;
  bool isCom = false;
};
