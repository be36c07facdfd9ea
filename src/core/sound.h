/*
 * Names the clips and gives static access to effects and music, with no instances needed. Callers
 * hand a clip constant to a play method, and the audio port does the playing. The shared state is
 * the public view type, which callers read and set directly, and the remembered music clip,
 * against which each new request is compared.
 */
#pragma once

#include <string_view>

// The name of a score in assets/Sound.
using AudioClip = std::string_view;

// One-shot sounds.
class SoundBase {
 public:
  static constexpr AudioClip click = "click";
  static constexpr AudioClip openWindows = "openWindows";
  static constexpr AudioClip upLevel = "upLevel";
  static constexpr AudioClip makeEquip = "makeEquip";
  static constexpr AudioClip skill1 = "skill1";
  static constexpr AudioClip skill2 = "skill2";
  static constexpr AudioClip heroUpLevel = "heroUpLevel";
  static constexpr AudioClip equipUpLevel = "equipUpLevel";
  static constexpr AudioClip stren = "stren";
  static constexpr AudioClip buy = "buy";
  static constexpr AudioClip sell = "sell";
  static constexpr AudioClip cure = "cure";
  static constexpr AudioClip reward = "reward";
  static constexpr AudioClip usePill = "usePill";
  static constexpr AudioClip reBorn = "reBorn";
  static constexpr AudioClip petUpLevel = "petUpLevel";
  static constexpr AudioClip petUpGrade = "petUpGrade";
  static constexpr AudioClip petClick = "petClick";
  static constexpr AudioClip openCrate = "openCrate";
  static constexpr AudioClip petSwap = "petSwap";

  enum class CUR_VIEW_TYPE { MAIN_SCENE, BATTLE_SCENE };
  static inline CUR_VIEW_TYPE viewType = CUR_VIEW_TYPE::MAIN_SCENE;

  // Follows the sound switch.
  static void PlaySound(AudioClip clip);
  // Follows the battle-sound switch.
  static void PlayFightingSound(AudioClip clip);
  static void Mute(bool value);
};

// The looping background music.
class MusicBase {
 public:
  static constexpr AudioClip start = "start";
  static constexpr AudioClip normal = "normal";
  static constexpr AudioClip boss = "boss";
  static constexpr AudioClip battle = "battle";

  // Asking for the music that is playing does not restart it.
  static void PlaySound(AudioClip clip);
  // Empty until music is first asked for; muting leaves it as it is.
  static AudioClip GetCurrentSound() { return current_; }
  static void Mute(bool value);

 private:
  // A view, not a copy: the characters must outlive it, as the literals above do.
  static inline AudioClip current_;
};
