/*
 * Trims, splits, counts and encodes text without regard to the locale. Trim, SplitWords and
 * FirstCharacters return views into the caller's text, which must outlive them. Counting and
 * cutting both step through PopCharacter, so they agree on what one character is, even in broken
 * UTF-8.
 */
#include "engine/strings.h"

#include <fmt/core.h>

#include <array>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  // The text always starts with the word just stored, so dropping that word's length leads to the
  // next gap.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    // Bytes of longer UTF-8 sequences lie outside this range and stay whole.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

char32_t PopCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  // The smallest code that needs each number of tail bytes. Anything lower is an overlong form and
  // is refused, as C0 80 is for 0.
  constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte is gone until the sequence proves valid, so a bad one costs a single byte
  // and reading goes on right after it.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < tail) return kReplacement;

  // The mask keeps the lead's payload: five bits for one tail byte, four for two, three for three.
  // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x3FU >> tail);
  for (const char byte : text.substr(0, tail)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[tail] || code > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(tail);
  return code;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) PopCharacter(rest);
  // What was popped is what is missing from the rest, so the cut never splits a valid character. A
  // shorter text comes back whole.
  return text.substr(0, text.size() - rest.size());
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    // Where char is signed, bytes from 0x80 up are negative. The cast makes C3 come out as %C3.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}
