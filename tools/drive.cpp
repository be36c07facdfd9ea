// Plays the game without a display: one command a line in, one JSON line out.
#include <fmt/core.h>

#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/fatal_error.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace {

using Reply = nlohmann::ordered_json;

// Drive fills {0} with the help text of the shared options.
constexpr std::string_view kUsage =
    "Usage: drive [options] < commands\n{0}"
    "  --seed N         the seed of every random draw\n"
    "  --clock SECONDS  the device clock at the start, in Unix seconds\n"
    "Commands: wait SECONDS, away SECONDS, look, tap X Y, drag X Y X2 Y2, press HANDLER [N],\n"
    "type TEXT, shot FILE\n";

// The error is dropped when ok is true, so callers can pass the text for failure in either case.
Reply Outcome(bool ok, const std::string& error = {}) {
  return ok ? Reply{{"ok", true}} : Reply{{"ok", false}, {"error", error}};
}

Reply ToJson(const Rect& rect) {
  Reply numbers = Reply::array();
  for (const float value : {rect.left, rect.bottom, rect.width, rect.height}) {
    // Widening to double before rounding keeps the JSON short: 12.3456 gives 12.35, without the
    // tail a float would show.
    numbers.push_back(std::round(static_cast<double>(value) * 100) / 100);
  }
  return numbers;
}

Reply Look() {
  Reply reply{{"ok", true}, {"texts", Reply::array()}, {"controls", Reply::array()}};
  for (const ShownText& shown : ShownTexts()) {
    reply["texts"].push_back({{"text", shown.text}, {"rect", ToJson(shown.rect)}});
  }
  // TryPress searches this same list, so the N of press counts the entries here that share a
  // handler, from 0.
  for (const ShownControl& control : ReachableControls()) {
    reply["controls"].push_back({{"handler", control.handler},
                                 {"label", control.label},
                                 {"rect", ToJson(control.rect)},
                                 {"enabled", control.enabled}});
  }
  return reply;
}

Reply Press(Driver& game, const std::vector<std::string_view>& words) {
  // Without N the first match is meant. A wrong number of words also gives 0 here and is turned
  // down on the next line.
  const std::optional<int64_t> nth = words.size() == 2 ? ParseInteger(words[1]) : 0;
  if (words.empty() || words.size() > 2 || !nth) return Outcome(false, "press takes HANDLER [N]");
  // TryPress counts N down to zero, so a negative one is refused before the call.
  return Outcome(*nth >= 0 && game.TryPress(words[0], ClampToInt(*nth)),
                 fmt::format("no control {0} can be reached", words[0]));
}

// The commands that take only numbers.
Reply Act(Driver& game, std::string_view command, const std::vector<std::string_view>& words) {
  // The limit keeps later arithmetic in range: 1e10 seconds are 3e11 frames in Wait, which fit an
  // int64_t.
  constexpr double kLargest = 1e10;
  std::vector<double> n;
  for (const std::string_view word : words) {
    const std::optional<double> number = ParseReal(word);
    if (!number || std::abs(*number) > kLargest)
      return Outcome(false, fmt::format("bad number {0}", word));
    n.push_back(*number);
  }
  // This reads n[i] and n[i + 1] unchecked, so it is called only in branches that have tested the
  // size of n.
  const auto point = [&](size_t i) {
    return Vec2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])};
  };
  if (command == "wait" && n.size() == 1 && n[0] >= 0) {
    game.Wait(n[0]);
  } else if (command == "away" && n.size() == 1 && n[0] >= 0) {
    game.Away(n[0]);
  } else if (command == "tap" && n.size() == 2) {
    game.Tap(point(0));
  } else if (command == "drag" && n.size() == 4) {
    game.Drag(point(0), point(2));
  } else {
    // A known command with a wrong count or a negative time ends here too. Numbers are read first,
    // so "jump high" is answered with a bad number instead.
    return Outcome(false, "unknown command or wrong arguments; try --help");
  }
  return Outcome(true);
}

Reply Run(Driver& game, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // A blank line has no such character, and the minimum then empties it instead of cutting past
  // its end. It still gets a reply, from Act.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  const std::string_view command = line.substr(0, line.find_first_of(" \t"));
  // Just one separator is dropped, so "type", two spaces and "hi" types a space and then "hi". For
  // a bare "look" the minimum of 5 and 4 leaves an empty rest.
  const std::string_view rest = line.substr(std::min(command.size() + 1, line.size()));
  if (command == "look") return Look();
  if (command == "press") return Press(game, SplitWords(rest));
  if (command == "type") return Outcome(game.Type(rest), "no input field has the keyboard");
  if (command == "shot")
    return Outcome(game.Shot(std::string(Trim(rest))), "the file cannot be written");
  return Act(game, command, SplitWords(rest));
}

int64_t WholeNumber(const std::string& text) {
  const std::optional<int64_t> number = ParseInteger(text);
  if (!number) throw FatalError(text + " is not a whole number; try --help.");
  return *number;
}

void Drive(int argc, char** argv) {
  Driver::Setup setup;
  // Set before the options are parsed, so that --clock can replace it.
  setup.clock = std::time(nullptr);
  setup.options = Options::Parse(
      argc, argv,
      {{"--seed",
        [&](const std::string& text) { setup.seed = static_cast<uint64_t>(WholeNumber(text)); }},
       {"--clock", [&](const std::string& text) { setup.clock = WholeNumber(text); }}});
  // Help returns before the Driver is made, so no game starts.
  if (setup.options.help) return fmt::print(kUsage, Options::kHelp);

  Driver game(setup);
  for (std::string line; std::getline(std::cin, line);) {
    Reply reply = Run(game, line);
    // A quit does not end the loop: later lines are still answered, and carry the mark as well,
    // until the input ends.
    if (game.Seen().quit) reply["quit"] = true;
    // Invalid UTF-8 is replaced, where the default handler would throw. The flush lets a program
    // that waits for each reply read it at once.
    std::cout << reply.dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Drive(argc, argv);
    return 0;
  } catch (const FatalError& error) {
    fmt::print(stderr, "drive: {0}\n", error.what());
    return 1;
  }
}
