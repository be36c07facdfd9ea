#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

// Ends the process with a finding, in the way that a sanitizer does.
[[noreturn]] inline void Fail(std::string_view finding) {
  fmt::print(stderr, "FINDING: {0}\n", finding);
  std::abort();
}

inline void Require(bool holds, std::string_view finding) {
  if (!holds) Fail(finding);
}
