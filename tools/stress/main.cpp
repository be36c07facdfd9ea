// Tries to break the game: see docs/testing.md.
#include <fmt/core.h>

#include <map>
#include <string_view>

#include "engine/numbers.h"
#include "stress/runs.h"

int main(int argc, char** argv) {
  const std::map<std::string_view, void (*)(int, uint64_t)> runs = {
      {"monkey", RunMonkey}, {"kills", RunKills}, {"soak", RunSoak}};
  const auto run = argc == 4 ? runs.find(argv[1]) : runs.end();
  // An empty optional compares less than 1, so the first test refuses both a bad count and one
  // below 1. The seed need only parse: 0 is accepted, and a negative one wraps round.
  if (run == runs.end() || ParseInteger(argv[2]) < 1 || !ParseInteger(argv[3])) {
    fmt::print(stderr, "Usage: stress monkey ACTIONS SEED | kills COUNT SEED | soak HOURS SEED\n");
    return 2;
  }
  run->second(ClampToInt(*ParseInteger(argv[2])), static_cast<uint64_t>(*ParseInteger(argv[3])));
  return 0;
}
