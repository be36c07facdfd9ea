/*
 * Converts between flat JSON objects and maps of texts, and loads the settings in that form.
 * Numbers are held as their text while in memory and become numbers again when written.
 */
#include "platform/text_values.h"

#include <nlohmann/json.hpp>

#include "engine/fatal_error.h"
#include "engine/numbers.h"
#include "platform/disk_files.h"

namespace {

TextValues ReadSettings(const std::filesystem::path& path) {
  std::optional<TextValues> values = ParseTextValues(ReadWholeFile(path).bytes);
  if (!values) {
    throw FatalError("The settings file " + path.string() +
                     " cannot be read; it must be a JSON object of texts and numbers.");
  }
  return std::move(*values);
}

}  // namespace

std::optional<TextValues> ParseTextValues(std::string_view json) {
  const auto object = nlohmann::json::parse(json, nullptr, false);
  // With exceptions off, text that fails to parse gives a discarded value. That is no object
  // either, so one test covers both cases.
  if (!object.is_object()) return std::nullopt;
  TextValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_structured() || value.is_null()) return std::nullopt;
    // Numbers and booleans keep their JSON spelling: 1.5 becomes "1.5" and true becomes "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

std::string WriteTextValues(const TextValues& values) {
  auto object = nlohmann::json::object();
  for (const auto& [key, text] : values) {
    const std::optional<int64_t> number = ParseInteger(text);
    // Just a text that survives the round trip is written as a number: "7" is, but "007" would
    // come back as "7" and so stays a text.
    const bool plainNumber = number && std::to_string(*number) == text;
    object[key] = plainNumber ? nlohmann::json(*number) : nlohmann::json(text);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

TextValues LoadSettings(const std::string& overrideFile) {
  TextValues settings = overrideFile.empty() ? TextValues() : ReadSettings(overrideFile);
  // merge leaves keys that are already there alone, so the overriding file has to be read first.
  settings.merge(ReadSettings(AssetFolder() / "settings.json"));
  return settings;
}
