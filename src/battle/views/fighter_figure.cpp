/*
 * Draws one fighter from a copy of its BattleUnit. SetMonData must come first: it stores the copy,
 * whose kind then selects the clips, the look and the hit effect. After that the battle screen
 * drives the figure through PlayAction, Hit, Dead and BuffTime, and the copy does not follow the
 * fight, so current values come in as arguments.
 */
#include "battle/views/fighter_figure.h"

#include <fmt/core.h>

#include "battle/views/effects.h"
#include "battle/views/floating_numbers.h"
#include "core/resources.h"
#include "engine/figure.h"
#include "engine/ports.h"
#include "hero/views/hero_figure.h"
#include "pets/views/pet_figure.h"

REGISTER_BEHAVIOUR(MonsterMono);

namespace {

constexpr Vec2 kMirrored{-1, 1};
constexpr Vec2 kCriticalScale{1.3F, 1.3F};
constexpr float kMissAlpha = 0.3F;
constexpr float kBossScale = 1.15F;

// By BATTLE_ACTION. An empty name is an action that such a figure lacks.
using ClipNames = std::array<std::string_view, 5>;
// The order must match BATTLE_ACTION, and the first entry must be the idle clip, which PlayAction
// passes along with an attack.
constexpr ClipNames kMonsterClips = {"Idle", "Walk", "Attack", "", "Dead"};
constexpr ClipNames kHeroClips = {"standby", "walk", "attack", "magic", ""};

const char* TitleOf(MON_TYPE type) {
  switch (type) {
    case MON_TYPE::stageBoss: return "【BOSS】";
    case MON_TYPE::warPatternBoss: return "【首领】";
    case MON_TYPE::spiritField: return "【野兽王】";
    case MON_TYPE::petDungeon: return "【守卫】";
    case MON_TYPE::beastDungeon: return "【神兽】";
    default: return "";
  }
}

}  // namespace

void MonsterMono::BindView(Binder& bind) {
  bind("anim", anim);
  bind("reaction", reaction);
  bind("hurtShow", hurtShow);
  bind("skill", skill);
  bind.Optional("nameTxt", nameTxt);
  bind.Optional("pet", pet);
}

// Icons of the last fight are removed so that a stun does not carry over. `vo` is set before the
// Show methods and PlayAction, which read it. The final idle also clears a `die` left in
// `curAction`, without which Dead would ignore the next enemy.
void MonsterMono::SetMonData(const BattleUnit& unit) {
  vo = unit;
  for (Handle<SkillBuffMono>& icon : buffList) {
    if (icon) icon->gameObject().Destroy();
    icon = nullptr;
  }
  if (vo.kind == UNIT_KIND::monster) ShowMonster();
  if (vo.kind == UNIT_KIND::player) ShowOpponent();
  PlayAction(BATTLE_ACTION::idle);
}

void MonsterMono::ShowMonster() {
  nameTxt->SetText(TitleOf(vo.type));
  const int model = RandomInt(0, 4);
  const int skin = RandomInt(1, 4);
  anim->SetSkeleton(fmt::format("Monster/M{0}/Mon", model), fmt::format("V{0}", skin));
  anim->SetScale(Vec2{1, 1} * (vo.type == MON_TYPE::ordinary ? 1 : kBossScale));
}

void MonsterMono::ShowOpponent() {
  nameTxt->SetText(vo.name);
  anim->Get<HeroFigure>()->SetFigure(vo.icon);
  // Left to itself, a figure without a species would show the player's own pet.
  pet->SetActive(vo.pet_id != 0);
  pet->SetFigure(vo.pet_id);
}

// `curAction` is set even when the figure has no clip for the action. Attacks skip the check for
// the current clip, so a combo strike plays its swing afresh.
void MonsterMono::PlayAction(BATTLE_ACTION action) {
  curAction = action;
  const ClipNames& clips = vo.kind == UNIT_KIND::monster ? kMonsterClips : kHeroClips;
  const std::string_view clip = clips[static_cast<size_t>(action)];
  if (clip.empty()) return;
  if (action == BATTLE_ACTION::attack || action == BATTLE_ACTION::skill) {
    return anim->Play(clip, clips.front());
  }
  // Walk asks for the same clip each frame, and restarting it would hold it at its beginning.
  if (anim->CurrentClip() == clip) return;

  anim->Play(clip);
  if (!pet || !pet->anim->IsActive()) return;
  pet->anim->Play(action == BATTLE_ACTION::move ? "Walk" : "Idle");
}

// Healing and thorns show only their number. A miss gets a faint effect and a dodge, a critical
// hit a larger effect and a stronger reaction.
void MonsterMono::Hit(const DemageVo& result) {
  hurtShow->AddHurt(result);
  if (result.type == NumberType::AddHp || result.type == NumberType::Fs) return;
  const char* number = vo.kind == UNIT_KIND::monster ? "0" : "1";
  auto& effect = ResourceManager::Load<SkillMono>(ResourceType::Skill, number, *skill);
  if (result.type == NumberType::Miss) {
    effect.gameObject().SetAlpha(kMissAlpha);
    return reaction->Play("dodge");
  }
  const bool critical = result.type == NumberType::Crit;
  if (critical) effect.gameObject().SetScale(kCriticalScale);
  reaction->Play(critical ? "reel" : "flinch");
}

void MonsterMono::Dead() {
  if (curAction != BATTLE_ACTION::die) PlayAction(BATTLE_ACTION::die);
}

void MonsterMono::BuffTime(const BattleUnit& unit) { UpdateIcon(buffList[0], "yun", unit.yun); }

// An existing icon gets the turns left as seconds, which agrees with the one-second beat; 0 makes
// it vanish. A new icon gets no time yet and stays until a later call sets one.
void MonsterMono::UpdateIcon(Handle<SkillBuffMono>& icon, const std::string& name, int time) {
  if (icon) return icon->SetTime(static_cast<float>(time));
  if (time <= 0) return;
  icon = &ResourceManager::Load<SkillBuffMono>(ResourceType::Skill, "Buff_" + name, *skill);
  if (vo.kind != UNIT_KIND::hero) icon->gameObject().SetScale(kMirrored);
}
