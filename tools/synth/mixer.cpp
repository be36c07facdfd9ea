/*
 * Renders a score in passes over one buffer: the notes are summed, a reverb is added, a clip that
 * does not loop is faded, and the result is scaled to the score's peak. Scaling comes last because
 * each earlier pass changes the level.
 */
#include "mixer.h"

#include <algorithm>
#include <map>

namespace synth {
namespace {

// A ring buffer. Oldest() gives the sample pushed a full length ago and must be read before Push()
// overwrites it. The length must not be zero.
class Delay {
 public:
  explicit Delay(std::size_t length) : line_(length) {}

  double Oldest() const { return line_[position_]; }

  void Push(double sample) {
    line_[position_] = sample;
    if (++position_ == line_.size()) position_ = 0;
  }

 private:
  Samples line_;
  std::size_t position_ = 0;
};

// A hall: parallel echoes that dull as they fade, smeared by all-pass filters.
class Reverb {
 public:
  double Next(double dry) {
    constexpr double kFeedback = 0.83;
    constexpr double kBrightness = 0.6;
    constexpr double kSmear = 0.6;
    double wet = 0;
    for (Echo& echo : echoes_) {
      // Moving only 0.6 of the way to the delayed sample is a low-pass filter inside the feedback,
      // so high frequencies die away sooner.
      echo.dulled = std::lerp(echo.dulled, echo.delay.Oldest(), kBrightness);
      echo.delay.Push(dry + kFeedback * echo.dulled);
      wet += echo.dulled;
    }
    for (Delay& smear : smears_) {
      const double fed = wet + kSmear * smear.Oldest();
      wet = smear.Oldest() - kSmear * fed;
      smear.Push(fed);
    }
    return wet / static_cast<double>(echoes_.size());
  }

 private:
  struct Echo {
    Delay delay;
    double dulled = 0;
  };

  // The lengths are primes, so that the echoes seldom coincide.
  std::vector<Echo> echoes_{{Delay(809)},  {Delay(907)},  {Delay(1031)},
                            {Delay(1151)}, {Delay(1277)}, {Delay(1409)}};
  std::vector<Delay> smears_{Delay(241), Delay(113), Delay(43)};
};

Samples PlayNotes(const Score& score) {
  Samples mix(SampleCount(score.seconds));
  // A tune repeats few tones many times, so each is synthesised once.
  std::map<const Instrument*, std::map<Tone, Samples>> sounds;
  for (const Note& note : score.notes) {
    Samples& sound = sounds[note.instrument][note.tone];
    if (sound.empty()) sound = Play(*note.instrument, note.tone);
    std::size_t at = SampleCount(note.start);
    for (const double sample : sound) {
      // Checked before each write, since rounding can put even a start at mix.size(). A long sound
      // may wrap several times: 250 samples from position 90 of a 100-sample loop wrap three
      // times.
      if (at >= mix.size()) {
        if (!score.loops) break;
        at = 0;
      }
      mix[at++] += note.volume * sample;
    }
  }
  return mix;
}

void AddReverb(const Score& score, Samples& mix) {
  Reverb reverb;
  if (score.loops) {
    // One unheard round leaves the hall ringing as it will be at the seam.
    for (const double sample : mix) reverb.Next(sample);
  }
  for (double& sample : mix) sample += score.reverb * reverb.Next(sample);
}

void FadeOut(Samples& mix) {
  const std::size_t length = mix.size() / 3;
  for (std::size_t i = 0; i < length; ++i) {
    // Runs backwards from the last sample, which becomes 0. Of nine samples, the last three are
    // scaled by 2/3, 1/3 and 0.
    mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(length);
  }
}

void Normalise(double peak, Samples& mix) {
  double loudest = 0;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Silence stays silent instead of dividing by zero.
  if (loudest == 0) return;
  for (double& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples Mix(const Score& score) {
  Samples mix = PlayNotes(score);
  AddReverb(score, mix);
  if (!score.loops) FadeOut(mix);
  Normalise(score.peak, mix);
  return mix;
}

}  // namespace synth
