// Small helpers for UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);
std::string LowerAscii(std::string text);

// Takes one character off the front of a non-empty text. A byte that starts no valid sequence
// reads as U+FFFD.
char32_t PopCharacter(std::string_view& text);
size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);

// Keeps letters, digits and "-._~"; every other byte becomes %XX.
std::string PercentEncode(std::string_view text);
