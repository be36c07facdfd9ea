#pragma once

#include <string>
#include <string_view>

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

// What the digest list holds for a table with this text.
inline std::string TableDigest(std::string_view text, const std::string& salt) {
  return Md5(Md5(text) + salt);
}
