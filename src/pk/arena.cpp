/*
 * Runs the arena's match-making and tier rules. ArenaPk moves from idle to matching and asks the
 * server; Vs then takes the chosen name and either builds a mirror or fetches the record, and Pk
 * stores the opponent, enters the matched state and announces the fight. Records whose nickname is
 * not player_name are dropped on the way, so that name must be set first.
 */
#include "pk/arena.h"

#include <fmt/core.h>

#include "config/tables.h"
#include "core/messages.h"
#include "core/timers.h"
#include "core/view.h"
#include "engine/ports.h"
#include "hero/hero.h"
#include "net/server.h"
#include "save/wallet.h"

ArenaMdle::ArenaMdle() { TimerModel::Timer(1000).Event_Time.Add(this, &ArenaMdle::OnTimer); }

void ArenaMdle::OnTimer() {
  if (NetInit && NetTs < TimerModel::Today()) AskForScore();
}

void ArenaMdle::ArenaInfo() {
  if (!NetInit) AskForScore();
}

void ArenaMdle::AskForScore() {
  // Set before the reply, so the timer asks once a day and not every second.
  NetTs = TimerModel::Today();
  Server::PkScore();
}

void ArenaMdle::ChangeState(int st) {
  if (st == pk_state) return;
  pk_state = st;
  event_state.Invoke(st);
}

void ArenaMdle::ArenaPk() {
  if (!NetInit) return MessageModel::Show("未连接服务器");
  if (pkNum >= MaxNum) return MessageModel::Show("今日挑战次数已满");
  if (pk_state != kIdle) return;
  ChangeState(kMatching);
  Server::UpHero();
  Server::Pk();
}

void ArenaMdle::Vs(const std::string& name) {
  if (name.empty()) {
    pvo = MirrorData();
    // Both names must be equal, or Pk would reject the mirror.
    pvo->nickname = player_name = "逐光者";
    return Pk(pvo);
  }
  player_name = name;
  // Stays subscribed while records of other players pass by; PlayerData removes itself once the
  // awaited one comes.
  OtherPlayerMould::crgEvent_update.AddOnce(this, &ArenaMdle::PlayerData);
  OtherPlayerMould::LoadPlayerData(name);
}

Opponent ArenaMdle::MirrorData() {
  auto mirror = std::make_shared<OtherPlayerVo>();
  HeroVo& hero = *mirror->hero;
  hero.ResetValue();
  hero.AddValue(*HeroMould::Ist().data);
  // One roll per stat: 1000 at a roll of 80 becomes 800. The product is 64-bit so that a large
  // stat cannot overflow.
  for (int* stat : {&hero.atk, &hero.def, &hero.mhp}) {
    *stat = ClampToInt(int64_t{*stat} * RandomInt(75, 90) / 100);
  }
  return mirror;
}

void ArenaMdle::PlayerData(const Opponent& vo) {
  if (!IsAwaited(vo)) return;
  OtherPlayerMould::crgEvent_update.Remove(this, &ArenaMdle::PlayerData);
  Pk(vo);
}

void ArenaMdle::Pk(const Opponent& vo) {
  if (!IsAwaited(vo)) return;
  pvo = vo;
  UpdateData();
  ChangeState(kMatched);
  event_pk_start.Invoke();
}

void ArenaMdle::ExitMap() {
  constexpr int kLeftTheFight = 2;
  if (pk_state <= kIdle) return;
  Server::PkResult(kLeftTheFight);
  ChangeState(kIdle);
}

int64_t ArenaMdle::RewardTime() const { return SafeSub(ts, TimerModel::NowTime()); }

void ArenaMdle::GetReward() {
  if (pkLevel <= 0 || RewardTime() > 0) return;
  const int gems = GetBasic(pkLevel).gem;
  GameMould::Ist().AddGem(gems);
  MessageModel::Show(fmt::format("获得{0}钻石", gems));
  // Counted from Today(), not from the moment of the claim.
  ts = SafeAdd(TimerModel::Today(), REWRAD_TS);
  UpdateData();
}

Base_arena ArenaMdle::GetBasic(int id) {
  if (const Base_arena* row = ConfigData::arenaDic.Find(id)) return *row;
  if (id < 0) return {};
  // Above the table the name counts stars from MAX_LV: id 117 is star 2.
  return {.id = id, .lv = 7, .name = fmt::format("至尊{0}星", id - MAX_LV), .gem = 2500};
}

Base_arena ArenaMdle::TierAfter(const Base_arena& tier, bool win) {
  if (win) return GetBasic(SafeAdd(tier.id, 1));
  return GetBasic(IsSafeTier(tier) ? tier.id : tier.id - 1);
}

void ArenaContler::OpenView(int /*index*/) { arenaView.Open(); }

void ArenaContler::CloseView() { arenaView.Close(); }
