#pragma once

#include <memory>
#include <vector>

#include "battle/views/scenery.h"
#include "core/view.h"

class MonsterMono;
class Progress;
class Timer;
struct BattleUnit;

// The upper half of the main screen, and the clock of every fight: it walks the hero up to the
// enemy and says when each side strikes.
class BattleView : public View {
 public:
  // Walking speed in units a second, and the way to each new enemy.
  static constexpr float SP = 250;
  static constexpr float DIS = 500;
  static constexpr float mapWidth = SceneryLayer::kTileWidth;

 private:
  enum class Phase { kWaiting, kWalking, kFighting };

  // What the scheduler needs of the hero or of the enemy.
  struct Side {
    BattleUnit& unit;
    MonsterMono& figure;
    float& untilSwing;
    std::shared_ptr<Timer>& pendingHit;
  };

  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override { CancelHits(); }
  void Update() override;

  void BattleStart(bool heroFirst);
  void BattleEnd(bool win);
  void PlaceEnemy();
  void Walk();
  void MoveScene();

  Side HeroSide();
  Side EnemySide();
  void HeroAttack();
  void MonAttack();
  void DelayHeroAttack() { Land(HeroSide(), EnemySide()); }
  void DelayMonAttack() { Land(EnemySide(), HeroSide()); }
  void Swing(const Side& side);
  void Land(const Side& attacker, const Side& defender);
  void CancelHits();
  void TurnEnd();

  void UpdateBgView();
  void UpdateLevelView();
  void UpdateBuffView();

  static void OnClickBoss();
  static void OnClickAuto();
  static void OnClickMonInfo();
  void OnClickTip();
  static void OnClick_Ad();

  MonsterMono* player1 = nullptr;
  MonsterMono* mon = nullptr;
  MonsterMono* player2 = nullptr;
  // `mon` or `player2`.
  MonsterMono* monster = nullptr;
  // Carries both of them and the enemy's bar.
  Node* enemySpot = nullptr;
  Progress* hp1 = nullptr;
  Progress* hp2 = nullptr;
  Text* battleTxt = nullptr;
  Text* msgTxt = nullptr;
  Text* levelTxt = nullptr;
  Text* buffTimeTxt = nullptr;
  Node* buffGlow = nullptr;
  Node* bossBtn = nullptr;
  Node* bossInfoBtn = nullptr;
  Node* autoMark = nullptr;
  Node* tipPic = nullptr;
  Node* sceneLayer = nullptr;
  std::vector<SceneryLayer*> scenery;

  Phase role_state = Phase::kWaiting;
  // Where the hero is, and where it stops before the enemy. Both wrap, to stay precise.
  float posx = 0;
  float tx = 0;
  // What the wrapping has taken off them.
  double wrapped_ = 0;
  // Seconds until the next swing.
  float hero_time = 0.5F;
  float mon_time = 1;
  std::shared_ptr<Timer> heroTimer;
  std::shared_ptr<Timer> monTimer;
};
