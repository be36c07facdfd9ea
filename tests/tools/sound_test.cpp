// Measures the clips that the build synthesised.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr double kSampleRate = 22050;
// Relative, so the tests have to run from the folder that holds assets.
const std::filesystem::path kFolder = "assets/Sound";
const std::vector<std::string> kMusic = {"start", "normal", "boss", "battle"};
const std::vector<std::string> kBattleEffects = {"skill1", "skill2", "hit0", "hit1"};

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
    const std::string name = entry.path().stem().string();
    // The names come from the .txt files and not from the .wav files, so an effect that was never
    // built is still listed and then fails as an empty clip.
    if (entry.path().extension() == ".txt" && std::ranges::count(kMusic, name) == 0) {
      names.push_back(name);
    }
  }
  return names;
}

// Empty when the clip was not built.
std::vector<double> ReadClip(const std::string& name) {
  constexpr int kHeaderBytes = 44;
  std::ifstream file(kFolder / (name + ".wav"), std::ios::binary);
  file.seekg(kHeaderBytes);
  // If the file did not open, the iterator is at its end at once and no bytes are read.
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
  std::vector<double> samples;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first, and the cast restores the sign: bytes 00 C0 make 0xC000, which is
    // -16384 and so -0.5.
    samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8) / 32768.0);
  }
  return samples;
}

double Seconds(std::span<const double> clip) {
  return static_cast<double>(clip.size()) / kSampleRate;
}

double Peak(std::span<const double> clip) {
  double peak = 0;
  for (const double sample : clip) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(std::span<const double> clip) {
  double sum = 0;
  for (const double sample : clip) sum += sample * sample;
  // An empty clip divides zero by zero and gives NaN.
  return std::sqrt(sum / static_cast<double>(clip.size()));
}

// Relative to full scale: a level of 1 is 0 dB, 0.1 is -20 dB, and silence is minus infinity.
double Decibels(double level) { return 20 * std::log10(level); }

// The level of the loudest half second, stepping by a tenth of one.
double LoudestStretch(std::span<const double> clip) {
  // A window is 11025 samples and moves on by 2205. A clip shorter than one window gives 0.
  const auto length = static_cast<std::size_t>(kSampleRate / 2);
  const auto step = static_cast<std::size_t>(kSampleRate / 10);
  double loudest = 0;
  for (std::size_t at = 0; at + length <= clip.size(); at += step) {
    loudest = std::max(loudest, Rms(clip.subspan(at, length)));
  }
  return loudest;
}

double SoftestEffect() {
  double softest = 1;
  // The new level is the second argument on purpose: std::min keeps the first when the second is
  // NaN, so an unbuilt clip does not spoil the result.
  for (const std::string& name : EffectNames()) softest = std::min(softest, Rms(ReadClip(name)));
  return softest;
}

// How sharply the wave bends at each sample. A click is a bend far above its neighbours.
std::vector<double> Bends(std::span<const double> wave) {
  std::vector<double> bends;
  for (std::size_t i = 2; i < wave.size(); ++i) {
    // The second difference. A straight ramp such as 0, 0.1, 0.2 gives 0, while a jump such as 0,
    // 0, 1 gives 1. Fewer than three samples give none.
    bends.push_back(wave[i] - 2 * wave[i - 1] + wave[i - 2]);
  }
  return bends;
}

TEST(Sound, EffectsAreDistinctShortAudibleAndUnclipped) {
  std::set<std::vector<double>> heard;
  for (const std::string& name : EffectNames()) {
    SCOPED_TRACE(name);
    const std::vector<double> clip = ReadClip(name);
    ASSERT_FALSE(clip.empty());
    EXPECT_LE(Seconds(clip), 1.5);
    EXPECT_GT(Rms(clip), 0.01);
    EXPECT_LT(Peak(clip), 0.5);
    // A clip that began or ended away from zero would click as it starts or stops.
    EXPECT_NEAR(clip.front(), 0, 0.001);
    EXPECT_NEAR(clip.back(), 0, 0.001);
    // The set compares whole clips, so insertion fails when two effects are the same sample for
    // sample.
    EXPECT_TRUE(heard.insert(clip).second);
  }
  // With no effects found, the loop above would pass without checking anything.
  EXPECT_FALSE(heard.empty());
}

TEST(Sound, BattleEffectsAreSoftAndOverBeforeTheNextBlow) {
  for (const std::string& name : kBattleEffects) {
    SCOPED_TRACE(name);
    const std::vector<double> clip = ReadClip(name);
    ASSERT_FALSE(clip.empty());
    EXPECT_LT(Seconds(clip), 0.4);
    EXPECT_LE(Peak(clip), 0.25);
  }
}

// Ten decibels under the softest effect, and never as loud as it, a tap or a blow is always heard
// over the music.
TEST(Sound, MusicIsQuietUnderEveryEffectAndLoopsWithoutAClick) {
  const double softest = Decibels(SoftestEffect());
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    const std::vector<double> clip = ReadClip(name);
    // Fatal, because the seam and the last 200 samples below need a clip that long.
    ASSERT_GE(Seconds(clip), name == "normal" ? 60 : 10);
    EXPECT_GT(Rms(clip), 0.005);
    // With a softest effect of 0.05, about -26 dB, the music may reach -36 dB, a level of about
    // 0.016.
    EXPECT_LE(Decibels(Rms(clip)), softest - 10);
    EXPECT_LT(Decibels(LoudestStretch(clip)), softest);
    EXPECT_LT(Peak(clip), 0.5);

    const std::span<const double> ending = std::span(clip).last(200);
    // The last two samples and the first two, as they meet when the clip repeats. They give two
    // bends, both across the join, which may be at most twice as sharp as the sharpest in the
    // ending.
    const double seam[] = {clip[clip.size() - 2], clip.back(), clip[0], clip[1]};
    EXPECT_LE(Peak(Bends(seam)), 2 * Peak(Bends(ending)));
  }
}

}  // namespace
