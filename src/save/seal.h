// The seal of the save file and of hero snapshots. Both are JSON objects that begin with
// {"vercode":"…, whose 16 characters are a digest of the text with a placeholder in their place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

// The first 16 digits of the text's MD5.
std::string SealCode(std::string_view text);

// An object that holds only "vercode" with the placeholder. Fill it, dump it and seal the text.
Json NewSealedObject();
std::string Seal(std::string_view text);

// The code that a sealed text carries. Throws JsonError when the text cannot hold one.
std::string_view CarriedSealCode(std::string_view sealed);
// The text as it was before sealing; none unless it carries its digest, the placeholder or
// `alsoAccepted`. Throws JsonError when the text cannot hold a code.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view alsoAccepted = {});
