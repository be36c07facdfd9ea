#pragma once

#include <cstdint>
#include <string>

class NumberUtil {
 public:
  // 12.3万, 10.5亿.
  static std::string Wan(int64_t value);
  static std::string CnNumber(int value);
  static std::string HpStr(int64_t value);

  // With exactly that many decimals. It rounds the float's seven significant digits half away from
  // zero, so 1.25 reads 1.3 and 1.15 reads 1.2.
  static std::string Fixed(float value, int decimals);
  // A value in 1/10000 as a percentage without the sign: 625 reads 6.3.
  static std::string Percent(int value, int decimals = 1);
  // 1,234. Zero gives an empty text.
  static std::string Grouped(int64_t value);
};
