#include "core/server_time.h"

#include "config/config_manager.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "save/wallet.h"

REGISTER_BEHAVIOUR(ServerTime);

namespace {

constexpr int64_t kDay = 86400;
// 2020-01-01 00:00 UTC. Nobody played this game before then, so an earlier answer is wrong, and
// taking it would date a new game's stamps and the end of every pause back by years. Such an answer
// counts as none, and the next request a second later may do better.
constexpr int64_t kEarliestTrustedAnswer = 1'577'836'800;

}  // namespace

int64_t ServerTime::NowTime() { return SafeAdd(time, SecondsSinceAnswer()); }

int64_t ServerTime::LocalTime() { return RoundToLong(Ports::clock->UnixSeconds()); }

int64_t ServerTime::Today() {
  const int64_t now = NowTime();
  return SafeSub(now, SafeAdd(now, ZT) % kDay);
}

int64_t ServerTime::LocalToday() {
  const auto local = Saturate<int64_t>(Ports::clock->UnixSeconds() + Ports::clock->UtcOffset());
  return SafeSub(local - local % kDay, ZT);
}

void ServerTime::CatchUpWith(int64_t stamp) {
  // Counted back from the stamp: moving the clock by the difference would stop at the limit when
  // the clock stands near either end of the range, and leave it short of the stamp.
  const int since = SecondsSinceAnswer();
  if (stamp > SafeAdd(time, since)) time = SafeSub(stamp, since);
}

int ServerTime::SecondsSinceAnswer() {
  return RoundToInt(static_cast<float>(Engine::RealTime()) - localTime);
}

void ServerTime::GetTime() {
  Ports::http->Send(
      {Setting("time_server"), "/timestamp.php", HttpForm{{"uskey", ConfigManager::UsKey()}}},
      &ServerTime::OnReply);
}

void ServerTime::Update() {
  if (webTime || GameMould::gameState != GameState::kLogin) return;
  ft -= Engine::FrameTime();
  if (ft >= 0) return;
  ft = 1;
  GetTime();
}

void ServerTime::OnReply(const HttpReply& reply) {
  if (!reply.error.empty()) {
    Event_ServerError.Invoke();
    Log(reply.error);
    return;
  }
  if (time != 0) return;
  Log("服务器时间" + reply.body);
  const std::optional<int64_t> seconds = ParseInteger(reply.body);
  if (!seconds || *seconds < kEarliestTrustedAnswer) return;
  time = *seconds;
  localTime = static_cast<float>(Engine::RealTime());
  webTime = true;
  Event_ServerTime.Invoke(time);
}
