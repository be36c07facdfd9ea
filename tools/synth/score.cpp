/*
 * Parses a score line by line into notes timed in seconds. The first word of a line may name a
 * setting, a phrase or a voice; any other line is played word by word on the current voice, and a
 * beat counter tracks the position. Tempo acts only on what follows, and a length or loop line
 * must come before the first note. ReadScore adds the line number to errors thrown on the way.
 */
#include "score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace synth {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kBeatTolerance = 0.001;

// The text before and after the first separator. The second is empty when there is none.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string NextWord(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::runtime_error("the line ends too soon");
  return word;
}

double PositiveNumber(const std::string& word) {
  std::istringstream text(word);
  double number = 0;
  // Requiring the end of the text rejects trailing characters, so "2x" is an error and not 2.
  if (!(text >> number) || !text.eof() || number <= 0) {
    throw std::runtime_error("not a positive number: " + word);
  }
  return number;
}

// The frequency of a pitch such as "A4" or "F#5".
double Hertz(const std::string& pitch) {
  // A letter's index is its semitone above C, and the blanks stand for the sharps: C is 0, F is 5,
  // A is 9.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const bool sharp = pitch.size() == 3 && pitch[1] == '#';
  if ((pitch.size() != 2 && !sharp) || pitch[0] < 'A' || pitch[0] > 'G' || pitch.back() < '0' ||
      pitch.back() > '8') {
    throw std::runtime_error("not a pitch: " + pitch);
  }
  const int semitone = static_cast<int>(kSemitones.find(pitch[0])) + (sharp ? 1 : 0);
  // Octave digits change at C, and A is 9 semitones above it. C5 gives 12 * 1 + 0 - 9 = 3, about
  // 523 Hz.
  const int above_a4 = 12 * (pitch.back() - '4') + semitone - 9;
  return 440 * std::exp2(above_a4 / 12.0);
}

class Reader {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return;
    if (command == "tempo") {
      beat_seconds_ = 60 / PositiveNumber(NextWord(words));
    } else if (command == "length" || command == "loop") {
      // Converted at the tempo in force here, so a later tempo line leaves it alone. At tempo 120
      // a beat is 0.5 seconds and 16 beats are 8 seconds.
      score_.seconds = PositiveNumber(NextWord(words)) * beat_seconds_;
      score_.loops = command == "loop";
    } else if (command == "peak") {
      score_.peak = PositiveNumber(NextWord(words));
    } else if (command == "reverb") {
      score_.reverb = PositiveNumber(NextWord(words));
    } else if (command == "phrase") {
      DefinePhrase(words);
    } else if (command == "voice") {
      StartVoice(words);
    } else {
      // The first word is already music here, so a fresh stream reads the line again from its
      // start.
      for (const std::string& word : Expand(std::istringstream(line))) PlayWord(word);
    }
  }

  const Score& score() const { return score_; }

 private:
  // The remaining words, with each phrase written out.
  std::vector<std::string> Expand(std::istream&& words) const {
    std::vector<std::string> expanded;
    for (std::string word; words >> word;) {
      if (!word.starts_with('$')) {
        expanded.push_back(word);
        continue;
      }
      const auto phrase = phrases_.find(word.substr(1));
      if (phrase == phrases_.end()) throw std::runtime_error("unknown phrase: " + word);
      expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
    }
    return expanded;
  }

  void DefinePhrase(std::istream& words) {
    const std::string name = NextWord(words);
    // Stored with its inner phrases already written out. A phrase can therefore use only those
    // defined before it, and redefining one does not alter phrases that took in its old words.
    phrases_[name] = Expand(std::move(words));
  }

  void StartVoice(std::istream& words) {
    const std::string name = NextWord(words);
    instrument_ = FindInstrument(name);
    if (!instrument_) throw std::runtime_error("unknown instrument: " + name);
    volume_ = PositiveNumber(NextWord(words));
    // Each voice line goes back to the start of the score, so voices sound together and not in
    // turn.
    beat_ = 0;
  }

  void PlayWord(const std::string& word) {
    if (!instrument_) throw std::runtime_error("no voice to play " + word);
    if (word == "|") {
      // The remainder is the signed distance to the nearest bar line, so rounding errors on either
      // side pass: 3.9999 gives -0.0001. A beat of 3.5 gives -0.5 and throws.
      if (std::abs(std::remainder(beat_, kBeatsPerBar)) > kBeatTolerance) {
        throw std::runtime_error("a bar line falls inside a bar");
      }
      return;
    }
    // "C4+E4:2" sounds two pitches for two beats, "C4" lasts one beat, and "-:0.5" only moves the
    // beat on by a half.
    const auto [chord, length] = Split(word, ':');
    const double beats = length.empty() ? 1 : PositiveNumber(length);
    if (chord != "-") PlayChord(chord, beats);
    beat_ += beats;
  }

  void PlayChord(const std::string& chord, double beats) {
    const double start = beat_ * beat_seconds_;
    // Only the start is tested. A note may last past the end, where Mix wraps or cuts it.
    if (start >= score_.seconds) throw std::runtime_error(chord + " starts after the end");
    std::istringstream pitches(chord);
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
      const auto [from, to] = Split(pitch, '>');
      // "A4>A5" slides from 440 to 880 Hz; without a '>' both ends are the same pitch.
      const Tone tone{Hertz(from), Hertz(to.empty() ? from : to), beats * beat_seconds_};
      score_.notes.push_back({instrument_, tone, start, volume_});
    }
  }

  Score score_;
  std::map<std::string, std::vector<std::string>> phrases_;
  double beat_seconds_ = 1;
  const Instrument* instrument_ = nullptr;
  double volume_ = 1;
  double beat_ = 0;
};

}  // namespace

Score ReadScore(std::istream& text) {
  Reader reader;
  int number = 1;
  for (std::string line; std::getline(text, line); ++number) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  if (reader.score().notes.empty()) throw std::runtime_error("the score has no notes");
  return reader.score();
}

}  // namespace synth
