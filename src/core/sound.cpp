/*
 * Passes clips on to the audio port: effects need their settings switch on and a name, music needs
 * a name that differs from the clip remembered as current.
 */
#include "core/sound.h"

#include "engine/ports.h"
#include "save/settings.h"

void SoundBase::PlaySound(AudioClip clip) {
  if (SettingMould::SoundPlay && !clip.empty()) Ports::audio->PlaySound(clip);
}

void SoundBase::PlayFightingSound(AudioClip clip) {
  if (SettingMould::SoundBattlePlay && !clip.empty()) Ports::audio->PlaySound(clip);
}

void SoundBase::Mute(bool value) { Ports::audio->MuteSounds(value); }

void MusicBase::PlaySound(AudioClip clip) {
  if (clip.empty() || clip == current_) return;
  current_ = clip;
  Ports::audio->PlayMusic(clip);
}

void MusicBase::Mute(bool value) { Ports::audio->MuteMusic(value); }
