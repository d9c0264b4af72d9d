#pragma once

#include <stdexcept>
#include <string>

// C++ does not trap floating-point faults, so the library checks the places where a division by
// zero, an overflow or an invalid operation (the logarithm of a non-positive number, say) can
// arise and raises this instead of letting an infinity or NaN travel on silently.
class EMathError : public std::runtime_error {
 public:
  explicit EMathError(const std::string& message) : std::runtime_error(message) {}
};
