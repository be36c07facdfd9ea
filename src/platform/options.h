#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

// The command line.
struct Options {
  // Options that a tool takes beside the game's, each with its value.
  using Extras = std::map<std::string, std::function<void(const std::string&)>>;

  static constexpr std::string_view kHelp =
      "  --data DIR       keep the save and the preferences in DIR\n"
      "  --settings FILE  override any of the values in assets/settings.json\n"
      "  --size WxH       the window's size in pixels\n"
      "  --help           show this text\n";

  // Throws FatalError for anything that it does not understand.
  static Options Parse(int argc, const char* const* argv, const Extras& extras = {});

  // Empty for the user's own data folder.
  std::string dataFolder;
  std::string settingsFile;
  std::optional<PixelSize> size;
  bool help = false;
};
