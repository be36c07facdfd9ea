/*
 * Wraps MD5Data; the buffer has room for the terminating null.
 */
#include "core/digest.h"

#include <md5.h>

#include <array>
#include <cstdint>

std::string Md5(std::string_view bytes) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits.data());
}
