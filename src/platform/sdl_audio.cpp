/*
 * Plays clips from the asset folder through SDL_mixer: sounds on its channels, and one looping
 * piece of music. Pausing closes the device and frees what was loaded, and resuming opens it and
 * loads the music again. The mute flags, the music's name and its position outlast a Close, so
 * calls made meanwhile still take effect on return.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "platform/disk_files.h"

namespace {

// As the clips are, so that nothing is converted.
constexpr int kSampleRate = 22050;
// At 22050 samples a second, 1024 are about 46 ms of sound.
constexpr int kBufferSamples = 1024;

std::string ClipFile(std::string_view clip) {
  return AssetFolder() / "Sound" / (std::string(clip) + ".wav");
}

}  // namespace

SdlAudio::SdlAudio() { Open(); }

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Open() {
  open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  // Mute calls that came while the device was closed changed just the flags, so the volumes are
  // set from them here.
  MuteSounds(soundsMuted_);
  MuteMusic(musicMuted_);
}

void SdlAudio::Close() {
  if (!std::exchange(open_, false)) return;
  Mix_HaltChannel(-1);
  for (const auto& [name, chunk] : std::exchange(sounds_, {})) Mix_FreeChunk(chunk);
  // Read before the music is freed. PlayMusic starts from the beginning, and SetPaused then seeks
  // to this place.
  if (music_) musicPosition_ = Mix_GetMusicPosition(music_);
  Mix_FreeMusic(std::exchange(music_, nullptr));
  Mix_CloseAudio();
}

void SdlAudio::SetPaused(bool paused) {
  if (paused) return Close();
  Open();
  PlayMusic(musicClip_);
  if (music_) Mix_SetMusicPosition(musicPosition_);
}

void SdlAudio::PlaySound(std::string_view clip) {
  if (!open_) return;
  auto sound = sounds_.find(clip);
  if (sound == sounds_.end())
    sound = sounds_.emplace(clip, Mix_LoadWAV(ClipFile(clip).c_str())).first;
  // A clip that failed to load stays in the map as null, so its file is not tried again until the
  // device has been reopened.
  if (sound->second) Mix_PlayChannel(-1, sound->second, 0);
}

void SdlAudio::PlayMusic(std::string_view clip) {
  musicClip_ = clip;
  if (!open_) return;
  Mix_FreeMusic(std::exchange(music_, Mix_LoadMUS(ClipFile(musicClip_).c_str())));
  if (music_) Mix_PlayMusic(music_, -1);
}

void SdlAudio::MuteSounds(bool muted) {
  soundsMuted_ = muted;
  if (open_) Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::MuteMusic(bool muted) {
  musicMuted_ = muted;
  if (open_) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}
