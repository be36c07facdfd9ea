// Turns a text score into a sound clip. docs/sound.md describes the scores.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "mixer.h"
#include "score.h"
#include "wav.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth SCORE.txt OUT.wav\n";
    return 2;
  }
  try {
    std::ifstream text(argv[1]);
    if (!text) throw std::runtime_error("cannot be read");
    synth::WriteWav(synth::Mix(synth::ReadScore(text)), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
