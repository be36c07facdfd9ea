#pragma once

#include <compare>
#include <string_view>

#include "samples.h"

namespace synth {

struct Instrument;

// One sound of an instrument. Its pitch slides when the two frequencies differ.
struct Tone {
  double from_hertz = 0;
  double to_hertz = 0;
  double seconds = 0;

  auto operator<=>(const Tone&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// Null when no instrument has that name.
const Instrument* FindInstrument(std::string_view name);

// The tone and its ringing afterwards, from silence to silence.
Samples Play(const Instrument& instrument, const Tone& tone);

}  // namespace synth
