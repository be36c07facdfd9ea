// Listens to what the real mixer hands to a sound device that plays to nobody.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <span>
#include <vector>

#include "platform/disk_files.h"
#include "platform/sdl_audio.h"

namespace {

using Samples = std::vector<int16_t>;

// Counted in samples, so this is one second for a single channel at 22050 Hz.
constexpr int kSecond = 22050;
// Of 32767. The music is quiet, far under the sounds.
constexpr int kAudible = 100;

// Collects the mixed output. The mixer calls Append from its audio thread while the test waits in
// another, so the samples are only touched under the mutex. Append is static because the mixer
// takes a plain function and hands the object back as a pointer.
struct Recording {
  static void Append(void* self, Uint8* stream, int bytes) {
    auto& recording = *static_cast<Recording*>(self);
    // The stream's length is in bytes, and each sample has two.
    const std::span mixed(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2);
    const std::lock_guard lock(recording.mutex);
    recording.samples.insert(recording.samples.end(), mixed.begin(), mixed.end());
    recording.grown.notify_one();
  }

  std::mutex mutex;
  std::condition_variable grown;
  Samples samples;
};

// What is mixed from now on, until there are that many samples.
Samples Listen(int samples = kSecond / 2) {
  Recording recording;
  Mix_SetPostMix(&Recording::Append, &recording);
  {
    // The lock has to end with this block. If it were still held below, the audio thread could
    // wait for it inside the callback while Mix_SetPostMix waits for that thread, and neither
    // would go on.
    std::unique_lock lock(recording.mutex);
    // Silence is mixed and delivered too, so a muted mixer still fills the recording. The time
    // limit only turns a stopped device into a failure instead of a hang.
    EXPECT_TRUE(recording.grown.wait_for(lock, std::chrono::seconds(30),
                                         [&] { return std::ssize(recording.samples) >= samples; }));
  }
  // The callback must be removed before the recording goes out of scope, since the mixer holds a
  // bare pointer to it.
  Mix_SetPostMix(nullptr, nullptr);
  return recording.samples;
}

int Peak(const Samples& samples) {
  int peak = 0;
  // Each sample is widened to int, so the absolute value of -32768 does not overflow.
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The sample of the clip at which `heard` ends, or -1.
ptrdiff_t PlaceIn(const std::string& clip, const Samples& heard) {
  // The clip is converted to the format of the open device, so its samples can be compared with
  // the mixed ones. The device must therefore be open.
  Mix_Chunk* chunk = Mix_LoadWAV((AssetFolder() / "Sound" / (clip + ".wav")).c_str());
  if (!chunk) return -1;
  const std::span whole(reinterpret_cast<int16_t*>(chunk->abuf), chunk->alen / 2);
  // Looks for an exact match of the last 1000 samples, so at least that many must have been heard.
  // Any change of volume or a second sound would make it fail.
  const auto found = std::ranges::search(whole, std::span(heard).last(1000));
  // Worked out before the chunk is freed, because the span points into its buffer.
  const ptrdiff_t place = found.empty() ? -1 : found.end() - whole.begin();
  Mix_FreeChunk(chunk);
  return place;
}

class RealMixer : public testing::Test {
 protected:
  // Runs before the first SdlAudio is constructed, which is when the driver must already be
  // chosen.
  static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

  SdlAudio audio;
};

TEST_F(RealMixer, MutingSilencesTheMusicUntilItIsUnmuted) {
  audio.PlayMusic("normal");
  EXPECT_GT(Peak(Listen()), kAudible);
  audio.MuteMusic(true);
  EXPECT_EQ(Peak(Listen()), 0);
  audio.PlayMusic("start");
  EXPECT_EQ(Peak(Listen()), 0) << "Another tune is muted too.";
  audio.MuteMusic(false);
  EXPECT_GT(Peak(Listen()), kAudible);
}

TEST_F(RealMixer, SoundsHaveAMuteOfTheirOwn) {
  audio.MuteMusic(true);
  audio.MuteSounds(true);
  audio.PlaySound("heroUpLevel");
  EXPECT_EQ(Peak(Listen()), 0);
  audio.MuteSounds(false);
  // The sound is played again because the first one was started under the mute and is not expected
  // to be heard later.
  audio.PlaySound("heroUpLevel");
  EXPECT_GT(Peak(Listen()), kAudible);
}

TEST_F(RealMixer, AfterAPauseTheMusicGoesOnFromWhereItWasAndAMuteStillHolds) {
  audio.PlayMusic("normal");
  const Samples before = Listen(2 * kSecond);
  // The music must be more than a second in, or a restart from the beginning could not be told
  // from a true continuation.
  ASSERT_GT(PlaceIn("normal", before), kSecond);
  audio.SetPaused(true);
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "The device is given back.";
  audio.SetPaused(false);
  const Samples after = Listen();
  EXPECT_GT(Peak(after), kAudible);
  // The mixer seeks to whole seconds.
  EXPECT_GT(PlaceIn("normal", after), PlaceIn("normal", before) - kSecond);

  // Pausing closes the device and resuming opens it again, so the mute has to be applied anew to
  // the reopened one.
  audio.MuteMusic(true);
  audio.SetPaused(true);
  audio.SetPaused(false);
  EXPECT_EQ(Peak(Listen()), 0);
}

}  // namespace
