#pragma once

#include <cmath>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

// Largest disagreement with an external reference over a grid, printed with the test output
// and stored as a test property so that the figures stay visible from run to run.
class WorstError {
 public:
  explicit WorstError(std::string region) : region_(std::move(region)) {}

  void Add(long double ours, long double reference, const std::string& where) {
    const long double error = std::fabs(ours - reference);
    if (!(error <= worst_)) {  // also records a NaN
      worst_ = error;
      where_ = where;
    }
  }

  void AddRelative(long double ours, long double reference, const std::string& where) {
    Add(ours / reference, 1.0L, where);
  }

  long double Report() const {
    std::cout << "[ accuracy ] " << region_ << ": " << static_cast<double>(worst_) << " at "
              << where_ << '\n';
    ::testing::Test::RecordProperty(region_, std::to_string(static_cast<double>(worst_)));
    return worst_;
  }

 private:
  std::string region_;
  long double worst_ = 0.0L;
  std::string where_ = "-";
};

inline std::string At(long double a, long double b, long double c = NAN) {
  std::string text =
      "(" + std::to_string(static_cast<double>(a)) + ", " + std::to_string(static_cast<double>(b));
  if (!std::isnan(c)) text += ", " + std::to_string(static_cast<double>(c));
  return text + ")";
}
