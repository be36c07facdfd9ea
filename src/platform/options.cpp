/*
 * Turns the command line into an Options value, or throws with a text for the player. Options that
 * take a value sit in one map of handlers, and the loop passes each handler the argument that
 * follows its name.
 */
#include "platform/options.h"

#include "engine/fatal_error.h"
#include "engine/numbers.h"

namespace {

PixelSize ParseSize(const std::string& text) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  // Without a cross, npos + 1 wraps round to 0, so both substr calls stay in range and the check
  // below rejects the text.
  const size_t cross = text.find('x');
  const int64_t width = ParseInteger(text.substr(0, cross)).value_or(0);
  const int64_t height = ParseInteger(text.substr(cross + 1)).value_or(0);
  if (cross == std::string::npos || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    throw FatalError("--size takes a width and a height from 64 to 8192, such as 540x960.");
  }
  return {ClampToInt(width), ClampToInt(height)};
}

}  // namespace

Options Options::Parse(int argc, const char* const* argv, const Extras& extras) {
  Options options;
  Extras known = extras;
  // The game's own handlers are written after the copy, so they replace an extra of the same name.
  known["--data"] = [&](const std::string& value) { options.dataFolder = value; };
  known["--settings"] = [&](const std::string& value) { options.settingsFile = value; };
  known["--size"] = [&](const std::string& value) { options.size = ParseSize(value); };

  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help") {
      options.help = true;
      continue;
    }
    const auto option = known.find(name);
    if (option == known.end()) throw FatalError("Unknown option " + name + "; try --help.");
    // Steps on to the value, which the loop then passes over. An empty value counts as a missing
    // one.
    if (++i == argc || *argv[i] == '\0') throw FatalError(name + " needs a value; try --help.");
    option->second(argv[i]);
  }
  return options;
}
