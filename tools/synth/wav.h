#pragma once

#include <filesystem>

#include "samples.h"

namespace synth {

// Writes 16-bit mono PCM. Throws std::runtime_error when the file cannot be written.
void WriteWav(const Samples& samples, const std::filesystem::path& path);

}  // namespace synth
