#pragma once

#include <cstdint>

#include "engine/numbers.h"

// A balance. It has no cap or floor of its own, but stops at the limits of its type.
template <class T>
class Counter {
 public:
  explicit Counter(T n = 0) : value_(n) {}

  T Num() const { return value_; }
  void SetNum(T n) { value_ = n; }
  void AddNum(T n) { value_ = SafeAdd(value_, n); }
  void DecNum(T n) { value_ = SafeSub(value_, n); }

 private:
  T value_;
};

using Num32 = Counter<int>;
using Num64 = Counter<int64_t>;
