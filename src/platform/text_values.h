#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// A flat JSON object of texts and numbers, as the settings and the preferences are stored.
using TextValues = std::map<std::string, std::string, std::less<>>;

// None unless the text is such an object.
std::optional<TextValues> ParseTextValues(std::string_view json);
std::string WriteTextValues(const TextValues& values);

// assets/settings.json, with the values of `overrideFile` in their place. Throws FatalError.
TextValues LoadSettings(const std::string& overrideFile);
