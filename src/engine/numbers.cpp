/*
 * Turns text into numbers strictly: trims white space, then refuses a leftover such as the "a" of
 * "12a" and a value out of range.
 */
#include "engine/numbers.h"

#include <charconv>

#include "engine/strings.h"

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text) { return Parse<int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) {
  const std::optional<double> value = Parse<double>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}
