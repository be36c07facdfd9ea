/*
 * Builds a whole WAV file in memory, a RIFF chunk around a format chunk and a data chunk, then
 * writes it at once.
 */
#include "wav.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

void AppendLittleEndian(std::string& bytes, std::int64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string Chunk(std::string tag, const std::string& body) {
  // The size leaves out the tag and itself. Every body built here has an even length, so no
  // padding byte is needed.
  AppendLittleEndian(tag, std::ssize(body), 4);
  return tag + body;
}

}  // namespace

void WriteWav(const Samples& samples, const std::filesystem::path& path) {
  constexpr int kSampleBytes = 2;
  std::string format;
  AppendLittleEndian(format, 1, 2);  // PCM.
  AppendLittleEndian(format, 1, 2);  // One channel.
  AppendLittleEndian(format, kSampleRate, 4);
  AppendLittleEndian(format, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(format, kSampleBytes, 2);
  AppendLittleEndian(format, 8 * kSampleBytes, 2);

  std::string data;
  for (const double sample : samples) {
    // Clamping comes first because a value beyond 16 bits would lose its high bytes and could
    // change sign.
    AppendLittleEndian(data, std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kSampleBytes);
  }

  std::ofstream file(path, std::ios::binary);
  file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
  // Flushing first brings out write errors that buffering would hide.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
