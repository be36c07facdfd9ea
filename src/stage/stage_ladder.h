#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "items/reward_entry.h"
#include "stage/monster.h"

class OtherPlayerVo;
class Timer;

enum class MON_STATE { normal, bossNext, bossFight };

// The ladder of stages: the endless round of fights, and the income that it pays.
class MonMould : public Singleton<MonMould> {
 public:
  // Seconds of extra income for a stage boss.
  static constexpr int BONUS = 30;

  // What a feature wants to know about the fights that it starts. Either may be empty.
  struct OutcomeHandlers {
    std::function<void()> won = {};
    std::function<void()> lost = {};
  };

  MonMould() { Config(1); }
  void Config(int stage);
  void NewGameInit();

  // Starts the next stage fight.
  void AutoBattle_MM();
  void ChangeAuto_MM(bool val);
  // Arms the boss, who comes when the running fight is over.
  void BossBattle();
  // Leaves the ladder for one fight against the boss of a dungeon or the spirit field.
  void BattleZWBoss_MM(const MonVo& monster);
  // The same against another player, but an armed boss stays armed.
  void PlayerBattle(const OtherPlayerVo& opponent, MON_TYPE pktype);
  void Killed(MON_TYPE type);
  void Fail(MON_TYPE type);
  void Next_Level();
  void MonRelive() { AutoBattle_MM(); }
  MonVo NewMon() const;
  MonVo NewBoss() const;

  // The income, in income.cpp. Times are in seconds.

  // The longest span that is paid at once.
  static int MAX_TIME();
  // Pays for the time since `ts`.
  void Get_Reward_MM();
  void Reward(int t);
  // Pays for time away, selling the iron that the store cannot take. Returns what was paid.
  std::vector<MixVo> OffReward_MM(int t);

  int lv = 0;
  // Iron and hero experience per minute.
  int stone = 0;
  int exp = 0;
  // When the income was last collected.
  int64_t ts = 0;
  MON_STATE state = MON_STATE::normal;
  bool autoToBoss = false;

  static inline EventType<> crgEvent_changeData;
  // The shell fills this at start-up.
  static inline std::map<MON_TYPE, OutcomeHandlers> outcomeHandlers;

 private:
  bool HasNextStage() const;
  void RewardStageBoss();

  // The pause before the next fight.
  std::shared_ptr<Timer> monTimer;
};
