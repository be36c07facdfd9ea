/*
 * Drives the periodic timers and the one-shot delays from a single per-frame update, and turns
 * seconds into dates and captions. Periodic timers are shared by period and stay for good; a delay
 * leaves the list when it fires or is cancelled. Periodic timers run before delays in each update.
 */
#include "core/timers.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/server_time.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

std::string UnlessZero(int64_t count, const char* unit) {
  return count > 0 ? std::to_string(count) + unit : "";
}

}  // namespace

// One call fires once even if several periods have passed: with a period of 1 and a step of 2.5,
// it fires and keeps 1.5, so the next two updates fire too.
void Timer::Update(float dt) {
  time += dt;
  if (time < ts) return;
  time -= ts;
  Event_Time.Invoke();
  callback = true;
}

Timer& TimerModel::Timer(int ms) {
  for (const auto& [period, timer] : timerDic) {
    if (period == ms) return *timer;
  }
  // The timer lives on the heap, so the returned reference stays valid when the vector grows.
  return *timerDic.emplace_back(ms, std::make_unique<::Timer>(ms)).second;
}

std::shared_ptr<Timer> TimerModel::Delay(int ms) {
  return timerList.emplace_back(std::make_shared<::Timer>(ms));
}

void TimerModel::ClearDelay(const std::shared_ptr<::Timer>& t) {
  const auto pending = std::ranges::find(timerList, t);
  if (pending == timerList.end()) return;
  t->CLearAllEvent();
  timerList.erase(pending);
}

void TimerModel::Update(float dt) {
  // Handlers add timers and cancel delays, so each pass goes over what was there when it began.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0, count = timerDic.size(); i < count; ++i) timerDic[i].second->Update(dt);

  // Newest first. The copied pointers also keep a delay alive if a handler cancels it during the
  // pass.
  const std::vector<std::shared_ptr<::Timer>> pending(timerList.rbegin(), timerList.rend());
  for (const auto& delay : pending) {
    // An earlier handler in this pass may have cancelled it.
    if (std::ranges::find(timerList, delay) == timerList.end()) continue;
    delay->Update(dt);
    if (delay->callback) destroyList.push_back(delay);
  }

  for (const auto& fired : destroyList) ClearDelay(fired);
  destroyList.clear();
}

int64_t TimerModel::NowTime() { return ServerTime::NowTime(); }
int64_t TimerModel::Today() { return ServerTime::Today(); }
int64_t TimerModel::LocalTime() { return ServerTime::LocalTime(); }
int64_t TimerModel::LocalToday() { return ServerTime::LocalToday(); }

std::tm TimerModel::ToTime(int64_t ts) {
  constexpr int64_t kEndOfYear9999 = 253402271999;
  // Keeps the shifted time between the start of 1970 and the last second of 9999, so that the year
  // has four digits.
  const std::time_t shifted = std::clamp(ts, -ZT, kEndOfYear9999) + ZT;
  std::tm date{};
  gmtime_r(&shifted, &date);
  return date;
}

std::string TimerModel::TimeShort(int64_t t) {
  if (t <= 0) return "00:00";
  // Parts are not padded: 65 seconds gives "1:5".
  if (t < kHour) return fmt::format("{0}:{1}", t / kMinute, t % kMinute);
  if (t < kDay) return fmt::format("{0}:{1}", t / kHour, t % kHour / kMinute);
  return fmt::format("{0}d:{1}", t / kDay, t % kDay / kHour);
}

std::string TimerModel::TimeShow(int64_t t) {
  if (t < 0) return "00分00秒";
  if (t < kMinute) return fmt::format("{0}秒", t);
  const std::string rest = UnlessZero(t % kHour / kMinute, "分") + UnlessZero(t % kMinute, "秒");
  if (t < kDay) return UnlessZero(t / kHour, "小时") + rest;
  // From a day up the hours stay even when zero, while zero minutes and seconds are dropped.
  return fmt::format("{0}天{1}小时{2}", t / kDay, t % kDay / kHour, rest);
}

std::string TimerModel::TimeHHMM(int64_t t) {
  if (t < kMinute) return TimeShow(t);
  if (t < kHour) return fmt::format("{0}分{1}秒", t / kMinute, t % kMinute);
  return fmt::format("{0}小时{1}分", t / kHour, t % kHour / kMinute);
}
