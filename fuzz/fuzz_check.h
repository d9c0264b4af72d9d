#pragma once
// A property a fuzz target found broken: say which, and stop so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void FuzzCheck(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}
