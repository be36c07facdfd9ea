#pragma once

#include <stdexcept>

// The program cannot go on: a broken installation or a mistake in a template. It is caught only at
// the top, which prints the one line and exits.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
