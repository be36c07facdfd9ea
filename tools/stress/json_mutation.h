// Changes to a JSON text that leave it JSON, so that they get past the parser and into the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stress/dice.h"

// At or beside a limit of a type, of a table or of a level.
int64_t AwkwardNumber(Dice& dice);

// Given the key that a number stands under, returns what replaces it, or none to keep it.
using NumberChoice = std::function<std::optional<int64_t>(std::string_view key)>;
std::string ReplaceNumbers(std::string_view json, const NumberChoice& choose);

// Changes a few values, or drops, doubles or swaps them. None for a text that is not JSON.
std::optional<std::string> MutateJson(std::string_view json, Dice& dice);
