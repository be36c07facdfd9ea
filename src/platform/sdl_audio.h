#pragma once

#include <map>

#include "engine/ports.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the library's own name

// Without an audio device the game plays on in silence.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlaySound(std::string_view clip) override;
  void PlayMusic(std::string_view clip) override;
  void MuteSounds(bool muted) override;
  void MuteMusic(bool muted) override;
  // In the background the device is given back, so that the mixer's thread sleeps too.
  void SetPaused(bool paused);

 private:
  void Open();
  void Close();

  bool open_ = false;
  bool soundsMuted_ = false;
  bool musicMuted_ = false;
  std::string musicClip_;
  double musicPosition_ = 0;
  _Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
};
