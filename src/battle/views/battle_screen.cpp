/*
 * Runs a fight in real time on top of the rules in BattleMould. BattleStart picks the enemy's
 * figure, sets both clocks and places the enemy ahead; Update then walks the hero there and counts
 * the clocks down. A clock that runs out leads to Swing, which plays the attack and schedules
 * Land; Land asks the model for the result and shows it. HeroSide and EnemySide bundle references
 * to one side's unit, figure, clock and timer, so the same code serves both. BattleStart must come
 * first, since it sets `monster`.
 */
#include "battle/views/battle_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/guide.h"
#include "ads/advert.h"
#include "battle/battle.h"
#include "battle/views/fighter_figure.h"
#include "core/alert.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/sound.h"
#include "core/timers.h"
#include "core/views/progress.h"
#include "engine/engine.h"
#include "hero/hero.h"
#include "stage/income_buff.h"
#include "stage/stage_controller.h"
#include "stage/stage_ladder.h"

REGISTER_BEHAVIOUR(BattleView);

namespace {

// Each side swings once a beat, half a beat after the other. In seconds.
constexpr float kBeat = 1;
// From the start of the swing to the hit. Shorter than half a beat (500 ms), so a regular hit
// lands before the other side swings.
constexpr int kSwingMs = 400;

constexpr float kSceneHeight = 326;
// From where the hero stops, within the scene.
constexpr Vec2 kEnemyOffset{120, -222};
// An enemy that would appear nearer than this is put farther off.
constexpr float kShortestApproach = 300;
constexpr int kBossGuideStep = 4;

void ShowHealth(Progress& bar, const BattleUnit& unit) {
  // Thorns can take a fighter below zero.
  const auto health = static_cast<float>(std::max<int64_t>(unit.hp, 0));
  // The floor of 1 keeps a zero maximum from dividing by zero, and the cap holds the bar at full
  // when health exceeds the maximum. 30 of 120 gives 0.25.
  const float fill = std::min(health / static_cast<float>(std::max(unit.mhp, 1)), 1.0F);
  // What a blow took off lingers for a moment.
  if (fill < bar.topMask->FillAmount()) bar.SetChange(-1, fill);
  if (fill > bar.topMask->FillAmount()) bar.SetBar(fill);
  bar.SetText(fmt::format("{0}/{1}", health, unit.mhp));
}

const char* BossNotice(MON_STATE state) {
  if (state == MON_STATE::bossNext) return "即将挑战BOSS...";
  return state == MON_STATE::bossFight ? "<color=#F10FE2>正在挑战BOSS</color>" : "";
}

}  // namespace

void BattleView::BindView(Binder& bind) {
  bind("player1", player1);
  bind("mon", mon);
  bind("player2", player2);
  bind("enemySpot", enemySpot);
  bind("hp1", hp1);
  bind("hp2", hp2);
  bind("battleTxt", battleTxt);
  bind("msgTxt", msgTxt);
  bind("levelTxt", levelTxt);
  bind("buffTimeTxt", buffTimeTxt);
  bind("buffGlow", buffGlow);
  bind("bossBtn", bossBtn);
  bind("bossInfoBtn", bossInfoBtn);
  bind("autoMark", autoMark);
  bind("tipPic", tipPic);
  bind("sceneLayer", sceneLayer);
  bind("scenery", scenery);
  bind("OnClickBoss", &BattleView::OnClickBoss);
  bind("OnClickAuto", &BattleView::OnClickAuto);
  bind("OnClickMonInfo", &BattleView::OnClickMonInfo);
  bind("OnClickTip", &BattleView::OnClickTip);
  bind("OnClick_Ad", &BattleView::OnClick_Ad);
}

// The direct call at the end fills in the buff time at once instead of at the next event.
void BattleView::OnEnable() {
  WhileShown(BattleMould::crgEvent_battle_start, &BattleView::BattleStart);
  WhileShown(BattleMould::crgEvent_battle_over, &BattleView::BattleEnd);
  WhileShown(MonMould::crgEvent_changeData, &BattleView::UpdateLevelView);
  WhileShown(HeroMould::crgEvent_LevelUp, &BattleView::UpdateLevelView);
  WhileShown(StatusMould::event_update, &BattleView::UpdateBuffView);
  WhileShown(TimerModel::Timer(1000).Event_Time, &BattleView::UpdateBuffView);
  UpdateBuffView();
}

// With the hero first, it swings at 0.5 s, 1.5 s and so on, and the enemy at 1 s, 2 s. These
// clocks stand still during the walk, because Update returns before it reaches them.
void BattleView::BattleStart(bool heroFirst) {
  const BattleMould& battle = BattleMould::Ist();
  monster = battle.monster.kind == UNIT_KIND::player ? player2 : mon;
  mon->SetActive(monster == mon);
  player2->SetActive(monster == player2);
  hero_time = heroFirst ? kBeat / 2 : kBeat;
  mon_time = heroFirst ? kBeat : kBeat / 2;
  // A hit left over from the last fight would look up the new fighters and land on them.
  CancelHits();
  UpdateBgView();
  UpdateLevelView();

  PlaceEnemy();
  role_state = Phase::kWalking;
  monster->SetMonData(battle.monster);
  player1->SetMonData(battle.hero);

  const bool againstBoss = battle.monster.type == MON_TYPE::stageBoss;
  bossBtn->SetActive(!againstBoss && !MonMould::Ist().autoToBoss);
  bossInfoBtn->SetActive(againstBoss);
}

void BattleView::BattleEnd(bool win) {
  UpdateBgView();
  // An enemy that thorns have killed is still on its feet.
  if (win) monster->Dead();
}

// Wrapping takes the same 1440 off `posx` and `tx`, so the distance left is unchanged, and
// `wrapped_` keeps the total for the scenery. With both at 1500 they become 60, and the enemy then
// goes to 560. If 400 units of the way are still left, `tx` stays where it is.
void BattleView::PlaceEnemy() {
  constexpr float kLap = 2 * mapWidth;
  if (posx >= kLap) {
    posx -= kLap;
    tx -= kLap;
    wrapped_ += kLap;
    MoveScene();
  }
  if (tx - posx < kShortestApproach) tx += DIS;
  enemySpot->SetPosition(Vec2{tx, 0} + kEnemyOffset);
}

// One side at most swings in a frame. If both are due, the hero goes first, and the enemy's clock
// stays at or below zero until the next frame.
void BattleView::Update() {
  if (BattleMould::selectHero || BattleMould::Ist().state != BATTLE_STATE::play) return;
  if (role_state == Phase::kWalking) return Walk();
  if (role_state != Phase::kFighting) return;

  hero_time -= Engine::FrameTime();
  mon_time -= Engine::FrameTime();
  if (hero_time <= 0) {
    hero_time = kBeat;
    HeroAttack();
  } else if (mon_time <= 0) {
    mon_time = kBeat;
    MonAttack();
  }
}

// The 500 units to a new enemy take 2 seconds. PlayAction may be called each frame, as it ignores
// a walk or idle clip that is already playing.
void BattleView::Walk() {
  // A long frame must not carry the hero into the enemy.
  posx = std::min(posx + Engine::FrameTime() * SP, tx);
  MoveScene();
  if (posx >= tx) role_state = Phase::kFighting;
  player1->PlayAction(posx >= tx ? BATTLE_ACTION::idle : BATTLE_ACTION::move);
}

// The scene moves by the wrapped position but the scenery by the whole way, so a wrap does not
// make the landscape jump.
void BattleView::MoveScene() {
  sceneLayer->SetPosition({-posx, kSceneHeight});
  for (SceneryLayer* layer : scenery) layer->ScrollTo(wrapped_ + posx);
}

BattleView::Side BattleView::HeroSide() {
  return {BattleMould::Ist().hero, *player1, hero_time, heroTimer};
}

BattleView::Side BattleView::EnemySide() {
  return {BattleMould::Ist().monster, *monster, mon_time, monTimer};
}

void BattleView::HeroAttack() { Swing(HeroSide()); }

void BattleView::MonAttack() { Swing(EnemySide()); }

// A stunned side loses its strike but still ends its turn. Otherwise the timer is kept in
// `pendingHit`, where CancelHits can find it.
void BattleView::Swing(const Side& side) {
  if (side.unit.yun > 0) {
    UpdateBgView();
    return TurnEnd();
  }
  const bool byHero = side.unit.kind == UNIT_KIND::hero;
  side.figure.PlayAction(BATTLE_ACTION::attack);
  side.pendingHit = TimerModel::Delay(kSwingMs);
  // The handler builds its sides anew when it runs, so the references in `side` need not outlive
  // this call.
  side.pendingHit->Event_Time.Add(
      this, byHero ? &BattleView::DelayHeroAttack : &BattleView::DelayMonAttack);
  SoundBase::PlayFightingSound(byHero ? SoundBase::skill1 : SoundBase::skill2);
}

// Extra strikes are scheduled before the check for death, so that CancelHits also removes them
// when the defender falls.
void BattleView::Land(const Side& attacker, const Side& defender) {
  const BattleMould& battle = BattleMould::Ist();
  // Stops a strike that was already on its way when the fight was decided.
  if (battle.IsDecided()) return;
  const DemageVo result = battle.Attack(attacker.unit, defender.unit);

  if (result.fj >= 1) Swing(defender);
  if (result.lj >= 1) Swing(attacker);
  if (result.fj >= 1 || result.lj >= 1) {
    // The extra strike lands after 0.4 s, just ahead of the defender's next regular swing at 0.5
    // s.
    attacker.untilSwing = kBeat;
    defender.untilSwing = kBeat / 2;
  }

  if (result.fs_value >= 1) attacker.figure.Hit({result.fs_value, NumberType::Fs});
  UpdateBgView();
  defender.figure.Hit(result);
  if (result.hx_value >= 1) defender.figure.Hit({result.hx_value, NumberType::AddHp});
  if (defender.unit.hp <= 0) {
    CancelHits();
    defender.figure.Dead();
  }
  // A counter-attack belongs to the strike it answers, and a strike with a combo to follow is not
  // finished, so neither ends the turn.
  if (result.type != NumberType::ReAtk && result.lj != 1) TurnEnd();
}

// OnDestroy calls this too, since a timer that fired later would call into a destroyed view.
void BattleView::CancelHits() {
  TimerModel::ClearDelay(heroTimer);
  TimerModel::ClearDelay(monTimer);
}

// The icons are updated first and so show the stun counts as they were before Turn_End.
void BattleView::TurnEnd() {
  BattleMould& battle = BattleMould::Ist();
  monster->BuffTime(battle.monster);
  player1->BuffTime(battle.hero);
  battle.Turn_End();
}

void BattleView::UpdateBgView() {
  ShowHealth(*hp1, BattleMould::Ist().hero);
  ShowHealth(*hp2, BattleMould::Ist().monster);
}

void BattleView::UpdateLevelView() {
  const MonMould& ladder = MonMould::Ist();
  battleTxt->SetText(fmt::format("第{0}关", ladder.lv));
  msgTxt->SetText(BossNotice(ladder.state));
  msgTxt->Parent()->SetActive(ladder.state != MON_STATE::normal);
  levelTxt->SetText(fmt::format("Lv.{0}", HeroMould::HeroLev()));
  autoMark->SetActive(ladder.autoToBoss);
}

void BattleView::UpdateBuffView() {
  buffTimeTxt->SetText(TimerModel::TimeShort(StatusMould::SecondsLeft()));
  buffGlow->SetActive(StatusMould::IsOn());
}

void BattleView::OnClickBoss() {
  MonMould::Ist().BossBattle();
  StoryModel::GuideHelps(kBossGuideStep, GUIDE_TYPE::start);
}

void BattleView::OnClickAuto() { MonMould::Ist().ChangeAuto_MM(!MonMould::Ist().autoToBoss); }

void BattleView::OnClickMonInfo() { MonContler::Ist().OpenMonInfoview(); }

// The arguments are numbered: experience is passed second but printed first. A rate of 1.25 turns
// 200 a minute into 250.
void BattleView::OnClickTip() {
  const auto buffed = [](int perMinute) {
    return NumberUtil::Fixed(StatusMould::exp_rate * static_cast<float>(perMinute), 0);
  };
  const std::string text = fmt::format(
      "挂机经验：{1}/分钟\n挂机精铁：{0}/分钟\n离线也能获得100%收益\n最高离线挂机时间：{2}\n"
      "每50关最高离线时间+1小时",
      buffed(MonMould::Ist().stone), buffed(MonMould::Ist().exp),
      TimerModel::TimeShow(MonMould::MAX_TIME()));
  MessageModel::HelpTips(text, *tipPic, 13, 5, HelpTipDir::DL);
}

void BattleView::OnClick_Ad() {
  if (!StatusMould::CanExtend()) return Alert::Show("BUFF时间已叠加到上限！");
  Alert::Ask(
      "观看广告叠加3小时BUFF\nBUFF效果：\n死亡不损失金币\n挂机经验+25%\n挂机精铁+25%\n"
      "(离线挂机也有效)",
      "确定", "取消", [] {
        // The buff is granted in the callback handed to PlayFor, not on the click. Neither lambda
        // captures the view.
        AdvertModel::Ist().PlayFor(AdvertType::buff,
                                   [] { StatusMould::Set_exp_rate(StatusMould::BUFF_TIME); });
      });
}
