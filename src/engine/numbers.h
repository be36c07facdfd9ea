// Arithmetic that is defined for every input. Saves and server replies can hold any number.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

// The one way from floating point to integer: cuts the fraction, stops at the limits, NaN is 0.
template <std::signed_integral T>
constexpr T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
  return value < 0 ? Limits::min() : 0;
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
inline int64_t RoundToLong(double value) { return Saturate<int64_t>(std::nearbyint(value)); }
inline int FloorToInt(double value) { return Saturate<int>(std::floor(value)); }
inline int CeilToInt(double value) { return Saturate<int>(std::ceil(value)); }
constexpr int ClampToInt(int64_t value) { return Saturate<int>(static_cast<double>(value)); }

template <std::signed_integral T>
constexpr T Extreme(bool negative) {
  return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Sum, difference and product that stop at the limits of the first argument's type.
template <std::signed_integral T>
constexpr T SafeAdd(T a, std::signed_integral auto b) {
  T result{};
  return __builtin_add_overflow(a, b, &result) ? Extreme<T>(b < 0) : result;
}

template <std::signed_integral T>
constexpr T SafeSub(T a, std::signed_integral auto b) {
  T result{};
  return __builtin_sub_overflow(a, b, &result) ? Extreme<T>(b > 0) : result;
}

template <std::signed_integral T>
constexpr T SafeMul(T a, std::signed_integral auto b) {
  T result{};
  return __builtin_mul_overflow(a, b, &result) ? Extreme<T>((a < 0) != (b < 0)) : result;
}

// Rounded once from double, so that it is the same on every machine.
inline float PowFloat(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// The whole text must be the number, apart from white space around it.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
