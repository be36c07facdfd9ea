#pragma once

#include <istream>
#include <vector>

#include "instruments.h"

namespace synth {

struct Note {
  const Instrument* instrument = nullptr;
  Tone tone;
  double start = 0;  // Seconds.
  double volume = 1;
};

struct Score {
  double seconds = 0;
  bool loops = false;
  double peak = 0.3;  // The level of the loudest sample.
  double reverb = 0;
  std::vector<Note> notes;
};

// Reads the format of docs/sound.md. Throws std::runtime_error, naming the line, at a mistake.
Score ReadScore(std::istream& text);

}  // namespace synth
