// The fuzz targets in one program: see docs/testing.md. libFuzzer leaves the options that begin
// with two dashes to us.
#include <algorithm>
#include <fstream>
#include <map>
#include <span>

#include "stress/fuzz/target.h"
#include "stress/json_mutation.h"
#include "stress/require.h"

// libFuzzer's runtime supplies this; it is its own byte mutator.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

std::string Option(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return "";
}

// The view copies nothing, so it must not be kept after the fuzzer's call returns.
std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Set in LLVMFuzzerInitialize, which libFuzzer calls before the first input.
Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  const std::map<std::string, std::unique_ptr<Target> (*)()> makers = {
      {"save", MakeSaveTarget},
      {"snapshot", MakeSnapshotTarget},
      {"reply", MakeReplyTarget},
      {"text", MakeTextTarget}};
  const std::span arguments(*argv, static_cast<size_t>(*argc));
  const auto maker = makers.find(Option(arguments, "--target="));
  if (maker == makers.end()) {
    fmt::print(stderr, "Usage: fuzz --target=save|snapshot|reply|text [--seeds=DIR] [options]\n");
    std::exit(2);
  }
  // Static, so that the target lives on for all the inputs after this function returns.
  static const std::unique_ptr<Target> made = maker->second();
  target = made.get();

  if (const std::filesystem::path folder = Option(arguments, "--seeds="); !folder.empty()) {
    create_directories(folder);
    for (int number = 0; const std::string& seed : target->Seeds()) {
      std::ofstream(folder / fmt::format("seed-{0}", ++number), std::ios::binary) << seed;
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->Run(AsText(data, size));
  return 0;
}

// Changed bytes seldom leave a text JSON, so most changes are made to its values. What stands
// before the first brace stays.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  Dice dice(seed);
  const std::string_view input = AsText(data, size);
  // Without a brace, find gives npos and start becomes size, which leaves no JSON to change. For a
  // reply input the brace comes after the byte that chooses the request, so start is 1 and that
  // byte is kept.
  const size_t start = std::min(input.find('{'), size);
  const auto changed = dice.OneIn(4) ? std::nullopt : MutateJson(input.substr(start), dice);
  // One call in four comes here by choice, the rest when no JSON change was made or the result
  // would overrun the maxSize bytes of the buffer.
  if (!changed || start + changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(changed->begin(), changed->end(), data + start);
  // The new length counts the kept prefix: 1 byte and 30 of JSON give 31.
  return start + changed->size();
}
