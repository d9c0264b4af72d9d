#pragma once
// Measured disagreements go into the test output in a form that keeps their magnitude.

#include <sstream>
#include <string>

inline std::string Scientific(long double value) {
  std::ostringstream text;
  text.precision(3);
  text << std::scientific << value;
  return text.str();
}
