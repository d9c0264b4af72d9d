#pragma once

#include <stdexcept>
#include <string>

// Raised by the distributions library when a parameter, probability or argument lies outside the
// range that the called operation accepts. The message tells which value was wrong and, for range
// checks, ends with the limit it violated.
class EArgumentError : public std::runtime_error {
 public:
  explicit EArgumentError(const std::string& message) : std::runtime_error(message) {}
};
