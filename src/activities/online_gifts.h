#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/rows.h"
#include "core/controller.h"
#include "core/json.h"

class OnlineGiftView;

// One of the day's gifts.
struct OnlineGiftVo {
  // Stored as these numbers.
  enum class State { kLocked = 0, kClaimable = 1, kClaimed = 2 };

  explicit OnlineGiftVo(int giftId = 0);

  int id;
  State state = State::kLocked;
  // Never null: an id that has left the table has the blank row.
  const Base_onlineGift* basic;
};

// Gems for the time played today. Time away from the game does not count.
class OnlineGiftMould : public BaseContrl<OnlineGiftMould> {
 public:
  using List = std::vector<std::shared_ptr<OnlineGiftVo>>;

  static const Base_onlineGift* GetCrDg(int id, bool default_data);

  void Init();
  void On_Timer();
  // Starts today's count, with every gift locked.
  void ResetData();
  void SetData(List gifts);
  void CheckGiftTime();
  // Ignores anything but a claimable gift of today's list.
  void RewardGift(const std::shared_ptr<OnlineGiftVo>& vo);

  // The start of the day that the gifts belong to.
  int64_t ts = 0;
  // Seconds played that day.
  int ontime = 0;
  List list;
  static inline EventType<> crgEvent_update;
};

// The section "online".
class OnlineGiftSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset();
};

class OnlineGiftContler : public Singleton<OnlineGiftContler> {
 public:
  void Init() { startOfPlay.Add(this, &OnlineGiftContler::CrateLoginEvnt); }
  void CrateLoginEvnt() { OnlineGiftMould::Ist().Init(); }
  void NewGameData() { OnlineGiftMould::Ist().ResetData(); }
  void OpenCrateGwin();

 private:
  CachedWindow<OnlineGiftView> view{"UI/OnlineGift/OnlineGiftView"};
};
