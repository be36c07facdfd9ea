/*
 * Runs two stocks of crates off the one-second timer, pays them out and saves them. OnTimer
 * refills a count; a claim checks count and pause, pays, starts the next pause, takes one crate
 * off and then raises the update event. For a claim with a video, the reward is handed to
 * AdvertModel and paid once the video was watched. The state is static, and the save sections read
 * and write it directly.
 */
#include "activities/welfare_crates.h"

#include <fmt/core.h>

#include "ads/advert.h"
#include "ads/views/welfare_window.h"
#include "core/fields.h"
#include "core/messages.h"
#include "core/timers.h"
#include "relics/reward_bonus.h"
#include "save/wallet.h"
#include "stage/offline_controller.h"
#include "stage/stage_ladder.h"

namespace {

constexpr int kHalfDay = 43200;
constexpr int kFirstCrates = 5;
constexpr int kIncomeSecondsPerCrate = 1800;

int64_t SecondsFromNow(int seconds) { return SafeAdd(TimerModel::NowTime(), seconds); }

// Serves both saving and loading, so the keys are part of the save format.
void GemCrateFields(GemCrateMould& crate, FieldVisitor& visit) {
  visit("n", crate.gem_ts);
  visit("cd", crate.gem_cd);
  visit("ts", crate.gem_play_cd);
}

void FastCrateFields(FastCrateMould& crates, FieldVisitor& visit) {
  visit("n", crates.num);
  visit("ct", crates.cd);
  visit("ts", crates.play_cd);
}

}  // namespace

void GemCrateMould::Init() { TimerModel::Timer(1000).Event_Time.AddOnce(&OnTimer); }

// After an absence the new refill time may already be past. The next second puts that right.
void GemCrateMould::OnTimer() {
  if (TimerModel::NowTime() < gem_cd) return;
  // Sets the count instead of adding to it, so unclaimed gifts do not pile up.
  gem_ts = TS;
  const int64_t noon = SafeAdd(TimerModel::Today(), kHalfDay);
  // At 15:00 with `gem_cd` 0, the first pass sets noon, which is already past; the pass a second
  // later sets midnight. The count is 5 after both.
  gem_cd = gem_cd < noon ? noon : SafeAdd(noon, kHalfDay);
  crateEvent_update.Invoke();
}

bool GemCrateMould::CanClaim() { return gem_ts > 0 && TimerModel::NowTime() >= gem_play_cd; }

bool GemCrateMould::OpenGemCrate_GB(int rate) {
  if (!CanClaim()) return false;
  const int plain = GEM * rate;
  const int gems = SafeAdd(plain, RelicBonus(plain, &BasePro::gem_add));
  GameMould::Ist().AddGem(gems);
  MessageModel::Show(fmt::format("获得{0}钻石", gems));
  gem_play_cd = SecondsFromNow(PLAY_CD);
  --gem_ts;
  crateEvent_update.Invoke();
  return true;
}

void GemCrateMould::ClaimAfterVideo() {
  if (gem_ts <= 0) return MessageModel::Show("无法领取");
  AdvertModel::Ist().PlayFor(AdvertType::gem, [] { OpenGemCrate_GB(kVideoRate); });
}

void FastCrateMould::Init() { TimerModel::Timer(1000).Event_Time.AddOnce(&OnTimer); }

// The crates that fell due during an absence arrive one a second.
void FastCrateMould::OnTimer() {
  if (cd == 0) {
    num = kFirstCrates;
    cd = SecondsFromNow(NUM_CD);
    return;
  }
  if (TimerModel::NowTime() < cd) return;
  num = SafeAdd(num, 1);
  // Counts from the due time, not from now, so time away is made up: with `cd` 1000 and the clock
  // at 19000, three passes give 8200, 15400 and 22600, and raise a stock of 5 to 8.
  cd = SafeAdd(cd, NUM_CD);
  if (num >= NUM) {
    num = NUM;
    // A full stock restarts the wait from now; a time left in the past would replace a claimed
    // crate within a second.
    cd = SecondsFromNow(NUM_CD);
  }
  crateEvent_update.Invoke();
}

bool FastCrateMould::CanClaim() { return num > 0 && TimerModel::NowTime() >= play_cd; }

bool FastCrateMould::Get_Reward_FB(int rate) {
  if (!CanClaim()) return false;
  // A rate of 3 pays 5400 seconds of income.
  const int seconds = rate * kIncomeSecondsPerCrate;
  OffContler::Ist().OpenCrateGwin(seconds, MonMould::Ist().OffReward_MM(seconds));
  play_cd = SecondsFromNow(PLAY_CD);
  --num;
  crateEvent_update.Invoke();
  return true;
}

void FastCrateMould::PlayVideo(std::function<void()> watched) {
  if (num <= 0) return MessageModel::Show("数量不足");
  AdvertModel::Ist().PlayFor(AdvertType::exp, std::move(watched));
}

Json GemCrateSve::Fsve() { return WriteFields(GemCrateMould::Ist(), GemCrateFields); }
void GemCrateSve::Load(const Json& js) { ReadFields(js, GemCrateMould::Ist(), GemCrateFields); }

void GemCrateSve::Reset() {
  GemCrateMould::gem_ts = 0;
  // A refill time of 0 counts as past, so the next OnTimer fills the stock.
  GemCrateMould::gem_cd = GemCrateMould::gem_play_cd = 0;
}

Json FastCrateSve::Fsve() { return WriteFields(FastCrateMould::Ist(), FastCrateFields); }
void FastCrateSve::Load(const Json& js) { ReadFields(js, FastCrateMould::Ist(), FastCrateFields); }

void FastCrateSve::Reset() {
  FastCrateMould::num = 0;
  FastCrateMould::cd = FastCrateMould::play_cd = 0;
}

void FuliContler::CrateLoginEvnt() {
  GemCrateMould::Init();
  FastCrateMould::Init();
}

void FuliContler::OpenFuliView() { view.OpenWithSound(); }
void FuliContler::OpenFastCrateView() { fastCrateView_.OpenWithSound(); }
