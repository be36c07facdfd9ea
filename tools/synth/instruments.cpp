#include "instruments.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace synth {

// A sine wave at a multiple of the tone's pitch.
struct Partial {
  double ratio = 1;
  double level = 0;
  double decay = 0;  // Nepers a second; 0 holds the level.
};

struct Instrument {
  std::string_view name;
  double attack = 0.002;  // Seconds.
  double release = 0.1;   // Seconds of fading after the written length.
  double slide = 0;       // Seconds that a slide takes; 0 is the whole written length.
  double vibrato = 0;     // Depth, as a share of the pitch.
  std::vector<Partial> partials = {};
  Partial noise = {};  // A band of noise in place of the sine wave: breath, or the strike.
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kStep = 1.0 / kSampleRate;
constexpr double kInaudible = 0.0005;
constexpr double kHighestHertz = 0.42 * kSampleRate;

const Instrument kInstruments[] = {
    {.name = "zither",
     .attack = 0.004,
     .release = 1.3,
     .slide = 0.16,
     .vibrato = 0.002,
     .partials = {{1, 1, 1.7},
                  {2.001, 0.5, 2.6},
                  {3.004, 0.3, 4},
                  {4.009, 0.13, 6},
                  {5.017, 0.09, 9},
                  {7.04, 0.04, 15}},
     .noise = {4, 0.2, 90}},
    {.name = "flute",
     .attack = 0.08,
     .release = 0.12,
     .slide = 0.12,
     .vibrato = 0.006,
     .partials = {{1, 0.8, 0.25}, {2, 0.2, 0.4}, {3, 0.1, 0.5}, {4, 0.025, 0.8}},
     .noise = {2, 0.06, 1.2}},
    {.name = "bass",
     .attack = 0.04,
     .release = 0.5,
     .partials = {{1, 1, 0.6}, {2, 0.4, 0.9}, {3, 0.1, 1.5}}},
    {.name = "bell",
     .release = 1.6,
     .partials = {{1, 1, 2.6}, {2, 0.22, 4}, {2.76, 0.16, 7}, {5.4, 0.05, 14}}},
    {.name = "metal",
     .attack = 0.001,
     .release = 0.4,
     .partials = {{1, 1, 11}, {1.51, 0.6, 15}, {2.32, 0.5, 19}, {3.17, 0.3, 26}, {4.4, 0.15, 40}},
     .noise = {3, 0.8, 110}},
    {.name = "wood",
     .attack = 0.001,
     .partials = {{1, 1, 48}, {2.57, 0.3, 95}},
     .noise = {2, 0.4, 220}},
    {.name = "drum",
     .release = 0.25,
     .slide = 0.07,
     .partials = {{1, 1, 17}, {1.6, 0.4, 28}, {2.3, 0.22, 42}},
     .noise = {6, 0.9, 60}},
    {.name = "chirp", .attack = 0.012, .release = 0.04, .partials = {{1, 1, 5}, {2, 0.15, 9}}},
    {.name = "wind", .attack = 0.07, .release = 0.1, .noise = {1, 2, 4}},
    {.name = "snap", .attack = 0.001, .noise = {1, 2, 36}},
};

// An S-curve from 0 to 1 that stays at 1 afterwards.
double Ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double TimeOf(std::size_t sample) { return static_cast<double>(sample) * kStep; }

// The frequency at each sample. Vibrato sets in gradually, as a player's does.
std::vector<double> PitchCurve(const Instrument& instrument, const Tone& tone) {
  constexpr double kVibratoHertz = 5;
  constexpr double kVibratoOnset = 0.7;
  const double slide = instrument.slide > 0 ? instrument.slide : tone.seconds;
  std::vector<double> hertz(SampleCount(tone.seconds + instrument.release));
  for (std::size_t i = 0; i < hertz.size(); ++i) {
    const double time = TimeOf(i);
    const double waver = Ease(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
    hertz[i] = std::lerp(tone.from_hertz, tone.to_hertz, Ease(time / slide)) *
               (1 + instrument.vibrato * waver);
  }
  return hertz;
}

void AddPartial(const Partial& partial, const std::vector<double>& hertz, Samples& sound) {
  if (std::max(hertz.front(), hertz.back()) * partial.ratio > kHighestHertz) return;
  const double fade = std::exp(-partial.decay * kStep);
  double level = partial.level;
  double phase = 0;
  for (std::size_t i = 0; i < sound.size() && level > kInaudible; ++i, level *= fade) {
    sound[i] += level * std::sin(phase);
    phase += kTurn * kStep * hertz[i] * partial.ratio;
  }
}

// White noise through a state-variable band-pass filter that follows the pitch.
void AddNoise(const Partial& noise, const std::vector<double>& hertz, Samples& sound) {
  constexpr double kDamping = 0.55;
  constexpr double kHighestTuning = 1.2;  // The filter turns unstable not far above this.
  const double fade = std::exp(-noise.decay * kStep);
  std::mt19937 random;  // Always the same seed, so that every build sounds the same.
  double level = noise.level;
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < sound.size() && level > kInaudible; ++i, level *= fade) {
    const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    const double tuning = std::min(kTurn * kStep * hertz[i] * noise.ratio, kHighestTuning);
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    sound[i] += level * kDamping * band;
  }
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

Samples Play(const Instrument& instrument, const Tone& tone) {
  const std::vector<double> hertz = PitchCurve(instrument, tone);
  Samples sound(hertz.size());
  for (const Partial& partial : instrument.partials) AddPartial(partial, hertz, sound);
  AddNoise(instrument.noise, hertz, sound);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double time = TimeOf(i);
    const double released = Ease((time - tone.seconds) / instrument.release);
    sound[i] *= Ease(time / instrument.attack) * (1 - released);
  }
  return sound;
}

}  // namespace synth
